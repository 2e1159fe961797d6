/*
 * Assembles a figure from its build's model, hangs a ground shadow on the hips and returns the
 * three renderers that the outfitters dress.
 */
#include "field/looks/figure.h"

#include "platform/render/model.h"

namespace tevra {
namespace {

// Indexed by the value of BodyType, so the order must follow that enum.
constexpr std::array kModelByBuild{"Players/Fat", "Players/Medium", "Players/Thin"};

}  // namespace

FigureMeshes AddFigure(Object& model, PlayEditorEnums::BodyType build) {
  RequireResource<Model>(kModelByBuild.at(static_cast<size_t>(build)))->AddTo(model);
  model.FindBelow("Hips")->Add<GroundShadow>().limbs = {model.FindBelow("Head"), model.FindBelow("LeftFoot"),
                                                        model.FindBelow("RightFoot")};
  const auto renderer = [&](std::string_view name) { return model.FindBelow(name)->Get<MeshRenderer>(); };
  // Must keep the order of FigureMesh.
  return {renderer("Body"), renderer("NamePlate"), renderer("Number")};
}

}  // namespace tevra
