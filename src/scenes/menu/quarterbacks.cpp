// The 3D quarterbacks of the menu: the one on the mode selection, and the one on the season's screens.
#include "field/looks/model_setup.h"
#include "frontend/effects/model_portrait.h"
#include "frontend/effects/model_viewers.h"
#include "frontend/main_canvas.h"
#include "platform/render/model.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

using PlayEditorEnums::BodyType;

// The path serves twice: AddQuarterback dresses both figures in it, and MainCanvasScript keeps it
// as its default.
constexpr char kDefaultUniform[] = "TeamData/knights/Jersey/QB";
constexpr char kNumber[] = "JerseyNumers/7";
// Each is filmed and lit on a layer of his own.
constexpr int kSeasonLayer = 20;
constexpr int kTitleLayer = 21;

// Across a distance of 6, an angle of 22 degrees spans 2 * 6 * tan(11°), or about 2.33 units.
// Changing the distance or the angle alone therefore changes how large he appears.
constexpr float kCameraDistance = 6;
constexpr float kCameraHeight = 1.04f;
constexpr float kFieldOfView = 22;

// The model comes in empty, so AddFigure must run first: the shadow, the ball's holder and the
// meshes are all found in what it adds. The ground shadow is switched off because AddFootShadow
// paints one in the view.
ModelSetup& AddQuarterback(Object& model, BodyType build) {
  const FigureMeshes figure = AddFigure(model, build);
  model.GetBelow<GroundShadow>()->SetEnabled(false);
  RequireResource<Model>("Players/Ball")->AddTo(*model.FindBelow("BallHold"));
  DressInUniform(figure, kDefaultUniform, EnumData::typesOfDifficulty::Rookie);
  // The number is set after the uniform, so that dressing him cannot replace it.
  figure[kNumberMesh]->materials.at(0).texture = FindTexture(kNumber);
  Animator& animator = model.Add<Animator>();
  animator.SetController(RequireResource<AnimatorController>(kExtraController));
  animator.Play("MenuIdle");
  return model.Add<ModelSetup>(figure);
}

/// `yaw` is the way that the camera looks.
ModelPortrait& Film(Object& model, int layer, float yaw) {
  Object& studio = Object::Create(model.name + "Camera");
  studio.SetYaw(yaw);
  Camera& camera = studio.Add<Camera>();
  camera.field_of_view = kFieldOfView;
  // The mask has a single bit, so the camera sees just its own layer: layer 20 gives 1048576 and
  // layer 21 gives 2097152. Neither quarterback can appear in the other's picture.
  camera.layers = 1u << layer;
  camera.background = Theme::kClear;
  camera.target = Texture::RenderTarget(ModelPortrait::kSize);

  Object& lamp = studio.CreateChild("Lamp");
  lamp.SetLocalAngles({32, -38, 0});
  Light& light = lamp.Add<Light>();
  light.color = {0.74f, 0.68f, 0.58f};
  light.sky = {0.5f, 0.54f, 0.66f};
  light.ground = {0.24f, 0.3f, 0.3f};
  light.rim = {0.4f, 0.46f, 0.62f};
  // Both trees must be complete before they are moved to the layer. The lamp already hangs below
  // the studio, and the ball was put in the model's hand by AddQuarterback.
  studio.SetLayerOfTree(layer);
  model.SetLayerOfTree(layer);

  ModelPortrait& portrait = studio.Add<ModelPortrait>();
  portrait.model = model;
  portrait.camera = camera;
  // The camera steps back against its own line of sight, so the model stays 6 units ahead of it
  // whatever the yaw.
  portrait.camera_offset = kUp * kCameraHeight - studio.Forward() * kCameraDistance;
  return portrait;
}

// The viewer sits on the camera's object but turns the model. The model must be finished before
// this call, since Film moves its whole tree to the layer.
template <class Viewer>
Showpiece Exhibit(Object& model, int layer, float camera_yaw) {
  ModelPortrait& portrait = Film(model, layer, camera_yaw);
  Viewer& viewer = portrait.object().Add<Viewer>();
  viewer.cubeTorotate = model;
  viewer.dampner = 1;
  return {portrait, viewer};
}

/// A squashed, blurred disc. His own shadow would lie edge-on to a level camera.
void AddFootShadow(Object& view) {
  constexpr Color kShade{0, 0, 0, 0.7f};
  // The endless radius makes a circle of the square, and the scale presses it flat: 170 by 170
  // becomes 170 by 27.2, and the blur shrinks with it.
  const Widget<Image> disc =
      AddShape(view, kShade.WithAlpha(0.56f), INFINITY).At({0.5f, 0.062f}, kCentre, {}).Size(170, 170);
  disc->shadow = 70;
  disc->shadow_color = kShade;
  disc.object().SetLocalScale({1, 0.16f, 1});
}

// A name that is not among the nodes gives an index equal to their number, and at() then throws,
// so a renamed mesh shows up as soon as the menu is built.
MainCanvasScript::Build MeshesOf(const std::string& model) {
  const std::vector<Model::Node>& nodes = RequireResource<Model>(model)->nodes;
  const auto mesh = [&](std::string_view name) {
    return nodes.at(std::ranges::find(nodes, name, &Model::Node::name) - nodes.begin()).mesh;
  };
  return {mesh("Body"), mesh("NamePlate"), mesh("Number")};
}

}  // namespace

Widget<Image> Showpiece::AddView(Object& parent) const {
  const Widget<Image> view =
      AddPicture(parent).Named("Quarterback").Aspect(ModelPortrait::kSize.x / ModelPortrait::kSize.y);
  // The portrait hides the inner one, so that the layout around him stays as it is while he is away.
  const Widget<Rect> picture = AddNode(view).Named("SpinQuarterback");
  // The shadow is added before the picture, so it lies behind his feet.
  AddFootShadow(picture);
  AddPicture(picture)->texture = portrait.camera->target;
  // A showpiece can have several views. Each shows the same camera's texture, and each is added to
  // the portrait and to the viewer's touch input.
  portrait.views.push_back(picture);
  viewer.ListenOn(picture);
  return view;
}

Showpiece BuildSeasonQuarterback(MainCanvasScript& holder) {
  Object& model = Object::Create("MenuQuarterback");
  holder.playerThreeDModel = model;
  holder.UI3DModelMaterial = AddQuarterback(model, BodyType::MediumBodyType).MySkinedMesh;
  holder.defaultQBTexture = kDefaultUniform;
  holder.RookieMesh = holder.AllProMesh = MeshesOf("Players/Medium");
  holder.defaultUIModelPosition = {-4, -1.42f, 0};
  holder.defaultUIModelRotation = {0, 168, 0};
  // The two poses mirror each other about 180 degrees: 168 is 12 short of it and 192 is 12 past
  // it.
  holder.teamSelectionScreenUIModelPosition = {0, -1.42f, 0};
  holder.teamSelectionScreenUIModelRotation = {0, 192, 0};
  // Place comes after the model and the poses have been set. The model is then switched off until
  // a screen needs him.
  holder.Place(holder.defaultUIModelPosition, holder.defaultUIModelRotation);
  model.SetActive(false);
  return Exhibit<MoveModel>(model, kSeasonLayer, 0);
}

// Here the camera is turned and the model keeps its own yaw, while the season's camera stays at 0
// and the model is turned.
Showpiece BuildTitleQuarterback() {
  Object& model = Object::Create("TitleQuarterback");
  AddQuarterback(model, BodyType::MediumBodyType);
  return Exhibit<MoveModelNew>(model, kTitleLayer, 196);
}

}  // namespace tevra
