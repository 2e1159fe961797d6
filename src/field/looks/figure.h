#pragma once

#include <array>

#include "frame/play_enums.h"
#include "platform/render/mesh_renderer.h"

namespace tevra {

/// A figure's renderers, in this order.
enum FigureMesh { kBodyMesh, kNamePlateMesh, kNumberMesh };
using FigureMeshes = std::array<Ref<MeshRenderer>, 3>;

/// Has a state and a trigger for every clip, and "Move", for figures that take no part in a play.
inline constexpr char kExtraController[] = "Players/ExtraController";

/// Builds an athlete and his shadow below the object, which has no children yet.
FigureMeshes AddFigure(Object& model, PlayEditorEnums::BodyType build);

}  // namespace tevra
