/*
 * Builds the world behind the editor's canvas: ground, ball, placement, route tools, a flat field
 * for drawing, a practice stadium for the solid view, and the camera that glides between the two.
 * BuildEditorStage joins them: the placement learns of the camera rig once that exists, and the
 * view switch gets the lists of objects to hide and to show. The scene opens in the flat view,
 * with the stadium and the players' figures switched off.
 */
#include "editor/playbook/sides.h"
#include "editor/routes/route_tool.h"
#include "editor/view/camera_pan.h"
#include "editor/view/camera_rig.h"
#include "editor/view/marker_figure.h"
#include "field/field_size.h"
#include "field/layers.h"
#include "field/looks/figure.h"
#include "field/placement/positioner.h"
#include "scenes/editor/parts.h"
#include "scenes/field/field.h"
#include "scenes/stadium/stadium.h"

namespace tevra {
namespace {

// The flat view's turf lies beneath the lowest route line.
constexpr float kFlatFieldDrop = 1;
constexpr float kViewCentreZ = 6;
constexpr float kDescentSeconds = 1.5f;
constexpr float kAscentSeconds = 3.6f;

// Unlit, so the colour does not depend on the scene's lights. The shade uses layer 5 and the grid
// 6, which puts the lines over the dimming.
Material Overlay(Color color, int layer) {
  return {.shader = Shader::Unlit, .color = color, .blend = Blend::Transparent, .layer = layer};
}

TexturePtr GridCell() {
  constexpr int kSize = 16;
  Pixels cell{{kSize, kSize}, {}};
  for (int i = 0; i < kSize * kSize; ++i) {
    // Opaque along the first column and the first row only; the neighbouring repeats close the
    // other two edges. Pixel 32 (column 0, row 2) is white, pixel 17 (column 1, row 1) is clear.
    const uint8_t opacity = i % kSize == 0 || i / kSize == 0 ? 255 : 0;
    cell.rgba.insert(cell.rgba.end(), {255, 255, 255, opacity});
  }
  const TexturePtr texture = Texture::FromPixels(std::move(cell));
  texture->repeat = true;
  return texture;
}

// Every play is drawn at midfield, where the emblem would hide its lines.
void RemovePaint(const Object& field) { field.GetBelow<MeshRenderer>()->materials.at(0).color.a = 0; }

// The turf is dimmed, so that markers and routes stand out from it.
Object& BuildFlatField(PlayEditor& editor) {
  Object& flat = Object::Create("FlatField");
  flat.SetPosition(-kUp * kFlatFieldDrop);
  // Goes in ahead of the shade and the grid, because RemovePaint later clears the renderer that it
  // finds below this object.
  AddPracticeField(flat);
  Object& shade = flat.CreateChild("Shade");
  // Half the drop back up: the field's origin is at -1 and the shade at -0.5, between the turf and
  // the routes.
  shade.SetLocalPosition(kUp * kFlatFieldDrop / 2.0f);
  shade.Add<MeshRenderer>(GroundQuad({200, 200}), Overlay(Theme::kNight.WithAlpha(0.55f), 5));

  const Vec2 yards{54, 2 * kEndLine};
  Material lines = Overlay(Theme::kWhite.WithAlpha(0.16f), 6);
  lines.texture = GridCell();
  // Scaling the texture by the quad's own size makes one cell cover one unit each way, 54 cells
  // across.
  lines.uv_scale = yards;
  editor.Ground = shade.CreateChild("Grid").Add<MeshRenderer>(GroundQuad(yards), lines).object();
  editor.Ground->SetActive(false);

  Object& ring = flat.CreateChild("SelectionRing");
  // A world position, unlike the shade's local one: the ring is at height 2 although its parent
  // lies 1 below zero.
  ring.SetPosition(kUp * 2.0f);
  ring.Add<MeshRenderer>(GroundDisc(0.92f, 0.76f), Material{.shader = Shader::Unlit});
  ring.Add<SelectionRing>();
  return flat;
}

// Wraps a player's template so that its figures also get the editor's components. The wrapped
// builder has to make the model as the root's first child.
Template WithEditorParts(Template build) {
  return [build = std::move(build)](Object& root) {
    build(root);
    Object& model = root.Child(0);
    model.Add<MarkerFigure>();
    // Hangs on the root beside the model, so that a walking model does not drag its destination
    // along.
    Object& trigger = root.CreateChild(PlayAnimateScript::kTriggerTag);
    trigger.tag = trigger.name;
    trigger.layer = kTriggerLayer;
    PlayAnimateScript& walker = model.Add<PlayAnimateScript>();
    walker.animator = model.Get<Animator>();
    walker.destinationTrigger = trigger.Add<Collider>(0.5f);
    walker.destinationTrigger->is_trigger = true;
  };
}

PlayerPostioner& BuildTools() {
  // Before the positioner, which leaves the mouse alone once this has taken a handle.
  Object& tools = Object::Create("Tools");
  RoutePositioner& route_tool = tools.Add<RoutePositioner>();
  PlayerPostioner& positioner = BuildPlacement();
  // Shares the placement's templates, so handles and curves look the same whichever tool makes
  // them.
  route_tool.positionHandlePrefab = positioner.positionHandlePrefab;
  route_tool.curveHandler = positioner.curveHandler;
  // Replaced in place, which keeps the order of the body types. Has to be done before a model is
  // built from them.
  for (Template& model : positioner.AllPlayerModels) model = WithEditorParts(std::move(model));

  PlayAnimationbackButton& clearer = tools.Add<PlayAnimationbackButton>();
  clearer.offensivePlayers3D = positioner.player3DParentOffence;
  clearer.offensivePlayersUI = positioner.UIFieldPlayerParentOffense;
  clearer.defensivePlayers3D = positioner.player3DParentDefence;
  clearer.defensivePlayersUI = positioner.UIFieldPlayerParentDefense;
  tools.Add<GameManager>().playerPrefab =
      [controller = positioner.SuperDynamicUltraLightningControler](Object& figure) {
        AddFigure(figure, PlayEditorEnums::BodyType::MediumBodyType);
        figure.Add<Animator>().SetController(controller);
      };
  return positioner;
}

CameraProjectionChange& BuildCamera(Object& flat_view) {
  Object& rig = Object::Create("CameraRig");
  rig.SetPosition({ZoomScript::kRigHomeX, ZoomScript::kRigHeight, kViewCentreZ});
  Object& eye = rig.CreateChild("Main Camera");
  eye.Add<Camera>();
  EditorCameraRig& mover = rig.Add<EditorCameraRig>();
  mover.flat_view = flat_view;
  UiAnimator& animator = rig.Add<UiAnimator>();
  // 1 is the solid view and 0 the flat one; the way down takes 1.5 seconds, the way up 3.6.
  animator.clips[AnimatorTriggers::OrthoToPro] = [&mover] { return mover.GlideTo(1, kDescentSeconds); };
  animator.clips[AnimatorTriggers::ProToOrtho] = [&mover] { return mover.GlideTo(0, kAscentSeconds); };

  CameraProjectionChange& view = eye.Add<CameraProjectionChange>();
  view.CameraParent = rig;
  view.CamerParentAnimator = animator;
  return view;
}

}  // namespace

CameraProjectionChange& BuildEditorStage(PlayEditor& editor) {
  BuildGround();
  BuildBall({0, 0.225f, 0});
  PlayerPostioner& positioner = BuildTools();
  Object& flat = BuildFlatField(editor);
  CameraProjectionChange& view = BuildCamera(flat);
  // Filled in late, since the placement is built before the camera.
  positioner.CameraParent = view.CameraParent;
  Object& stadium = BuildPracticeStadium();
  for (const Object* field : {&flat, &stadium}) RemovePaint(*field);
  view.ObjectsToHide = {flat};
  view.ObjectsToShow = {stadium, positioner.player3DParentOffence, positioner.player3DParentDefence};
  for (const Ref<Object>& solid : view.ObjectsToShow) solid->SetActive(false);
  return view;
}

}  // namespace tevra
