/*
 * Builds the field of a match, along with the ground, ball and placement that the editor's stage
 * uses too. BuildField runs through the parts in order, as later ones need earlier ones: the
 * camera aims at the ball, and the placement takes the camera's rig. At the end the match receives
 * the players' parents, the end zones and the field lines. RegisterField does separate work, tying
 * template paths and ports to their implementations.
 */
#include "scenes/field/field.h"

#include "field/ball/ball.h"
#include "field/ball/ball_triggers.h"
#include "field/ball/pass_trail.h"
#include "field/behaviour/director.h"
#include "field/cameras/defender_rings.h"
#include "field/cameras/play_camera.h"
#include "field/cameras/read_camera.h"
#include "field/cutscenes/cut_scene_port.h"
#include "field/field_size.h"
#include "field/kicks/ball_kicker.h"
#include "field/layers.h"
#include "field/looks/outfit.h"
#include "field/match_link.h"
#include "field/placement/positioner.h"
#include "field/rig/player_registry.h"
#include "field/tags.h"
#include "frame/template_paths.h"
#include "platform/render/model.h"
#include "scenes/field/cut_scenes.h"
#include "scenes/field/sideline_players.h"
#include "scenes/field/templates.h"
#include "scenes/stadium/stadium.h"

namespace tevra {
namespace {

using PlayEditorEnums::BodyType;
using PlayEditorEnums::Team;

const Vec3 kGroundSize{200, 2, 240};
const Vec3 kOpeningSpot{0, 0.225f, -20};
constexpr float kBallRadius = 0.1f;

constexpr Color kScrimmageColor = Color::Bytes(60, 130, 255, 200);
constexpr Color kFirstDownColor = Color::Bytes(255, 220, 40, 215);
constexpr float kFieldLineWidth = 0.28f;
/// Over everything that is painted on the turf.
constexpr int kFieldLineLayer = 20;

// Makes a volume that reports contact without blocking, on the layer kept for triggers.
Object& AddTrigger(std::string name, Vec3 position, Vec3 size) {
  Object& volume = Object::Create(std::move(name));
  volume.layer = kTriggerLayer;
  volume.SetPosition(position);
  volume.Add<Collider>(size).is_trigger = true;
  return volume;
}

/// Just behind an end line, so that a player touches it as he is about to run out of the field.
Object& AddEndZone(const char* tag, float direction) {
  constexpr float kDepth = 6;
  // The direction is 1 or -1 along z. Half the depth is added because a position is a centre: the
  // volume runs from 0.5 to 6.5 beyond the end line, from height 0 to 4. It is half as wide again
  // as the field, so a player leaving near a corner still meets it.
  Object& zone =
      AddTrigger(tag, {0, 2, direction * (kEndLine + 0.5f + kDepth / 2)}, {3 * kSideline, 4, kDepth});
  zone.tag = tag;
  return zone;
}

Object& BuildFieldLines() {
  Object& lines = Object::Create("FieldLines");
  lines.SetPosition(kUp * kTurfHeight);
  // One mesh serves both stripes; only their colours differ. It spans from sideline to sideline.
  const MeshPtr stripe = GroundQuad({2 * kSideline, kFieldLineWidth});
  for (const auto& [name, color] :
       {std::pair{"Scrimmage", kScrimmageColor}, {"FirstDown", kFirstDownColor}}) {
    lines.CreateChild(name).Add<MeshRenderer>(
        stripe,
        Material{
            .shader = Shader::Unlit, .color = color, .blend = Blend::Transparent, .layer = kFieldLineLayer});
  }
  // Comes after the children, which have to exist to get the layer. Cameras can leave the lines
  // out by it, as the one for cut scenes does.
  lines.SetLayerOfTree(kSeriesLinesLayer);
  // Both stripes start at the field's middle, so they stay hidden until the match places and shows
  // them.
  lines.SetActive(false);
  return lines;
}

void BuildDirector() {
  Object& director = Object::Create("Director");
  director.Add<AMovementAI>().TackleOffset = 0.3f;
  director.Add<Whistle>();

  // The search for a defender's man starts from this stand-in, who is farther away than any real player.
  Object& stand_in = Object::Create("FakePlayer");
  stand_in.SetPosition({0, -500, 0});
  stand_in.CreateChild("Model");
}

Object& BuildPlayCamera(Object& ball) {
  Object& rig = Object::Create("CameraRig");
  rig.SetPosition({0, 20, -57});
  // Aimed after it has been placed, since the direction depends on both positions; the ball has to
  // be at its opening spot by now.
  rig.LookAt(ball.Position());
  Object& eye = rig.CreateChild("Main Camera");
  Camera& lens = eye.Add<Camera>();
  lens.layers = kMatchLayers;
  lens.sensor_width = 70;

  CameraClass& camera = eye.Add<CameraClass>();
  camera.BallTransform = ball;
  camera.TempTransform = Object::Create("CameraTarget");
  // The target starts with the rig's own pose, so the two agree before anything has moved.
  camera.TempTransform->SetLocalPose(rig.LocalPose());
  camera.InitialPosition = {6, 8};
  // From the press box a shot only sets the zoom. A point far below the ball tightens it from either side.
  camera.CaughtBall = {-18, 0};
  camera.PlayerTackeld = {-55, 0};
  camera.Fumble = {-35, 0};
  camera.BallThrown_helmetView = {8, 20};
  camera.CaughtBall_helmetView = {7, 13};
  camera.PlayerTackeld_helmetView = {7, 8};
  camera.Fumble_helmetView = {5, 12};
  camera.FollowSpeedMultiplier = 5;
  return rig;
}

void BuildReadCamera() {
  Object& crane = Object::Create("ReadCamera");
  Camera& lens = crane.CreateChild("Lens").Add<Camera>();
  lens.layers = kMatchLayers;
  // Over the play camera, but under the 10 of the cut scenes' camera, which therefore wins when
  // both are on.
  lens.priority = 1;
  // Only the child with the lens is switched off. The crane stays active, so its ReadCamera
  // component keeps running and can turn the lens on.
  lens.object().SetActive(false);
  crane.Add<ReadCamera>(lens);
}

}  // namespace

void RegisterField() {
  // Both paths lead to the same builder, so leader and followers get the same kind of guide.
  Service<Templates>().Register(StringConstants::ObjectThatplayerFollow, BuildCurveGuide);
  Service<Templates>().Register(StringConstants::ObjectThatPlayerLeaderFollow, BuildCurveGuide);
  Plug<FieldPort>(MakeFieldPort());
  Plug<CutScenePort>(std::make_unique<FieldCutScenes>());
}

void BuildGround() {
  Object& ground = Object::Create("Ground");
  ground.tag = kGroundTag;
  // Lowered by half the thickness, so that the top face and not the centre is at turf height: the
  // box is 2 thick and its centre lies 1 below.
  ground.SetPosition(kUp * (kTurfHeight - kGroundSize.y / 2));
  ground.Add<Collider>(kGroundSize);
  // The same box raised by 0.02. Its top stands just clear of the solid ground, so something
  // resting on the turf reaches into the trigger; at equal height the solid face would stop it at
  // the border.
  AddTrigger("GroundTrigger", ground.Position() + kUp * 0.02f, kGroundSize).Add<Ground>();
}

Ball& BuildBall(Vec3 position) {
  Object& object = Object::Create("Ball");
  object.tag = kBallTag;
  object.SetPosition(position);
  RequireResource<Model>("Players/Ball")->AddTo(object);
  GroundShadow& shadow = object.Add<GroundShadow>();
  shadow.radius = 0.25f;
  RigidBody& body = object.Add<RigidBody>();
  body.angular_drag = 0.8f;
  object.Add<Collider>(kBallRadius);

  Ball& ball = object.Add<Ball>();
  ball.projectileAngle = 17;
  ball.fakeGravity = 20;
  ball.smartTrajectorySens = 200;
  object.Add<PassTrail>();
  return ball;
}

// Leaves CameraParent unset, because the rig is built later; each caller fills it in.
PlayerPostioner& BuildPlacement() {
  Object& object = Object::Create("Placement");
  PlayerPostioner& positioner = object.Add<PlayerPostioner>();
  positioner.FieldPlayerPrefabOffense = MarkerTemplate(Team::OFFENSE);
  positioner.FieldPlayerPrefabDefense = MarkerTemplate(Team::DEFENSE);
  positioner.AllPlayerModels = {PlayerTemplate(BodyType::FatBodyType),
                                PlayerTemplate(BodyType::MediumBodyType),
                                PlayerTemplate(BodyType::ThinBodyType)};
  positioner.positionHandlePrefab = HandleTemplate();
  positioner.curveHandler = CurveTemplate();
  positioner.BlockPrefab = BlockSymbolTemplate();
  positioner.QBController = RequireResource<AnimatorController>("Players/QBController");
  positioner.SuperDynamicUltraLightningControler =
      RequireResource<AnimatorController>("Players/PlayerController");
  // Figures and markers have separate parents for each side, so that one group can be cleared,
  // hidden or searched without the others.
  positioner.player3DParentOffence = object.CreateChild("Offence");
  positioner.player3DParentDefence = object.CreateChild("Defence");
  positioner.UIFieldPlayerParentOffense = object.CreateChild("OffenceMarkers");
  positioner.UIFieldPlayerParentDefense = object.CreateChild("DefenceMarkers");
  // The sidelines come first, negative then positive; the end lines follow the other way round,
  // positive first.
  positioner.Bounds = {-kSideline, kSideline, kEndLine, -kEndLine};
  // Every coverage is already fitted to the formation that it meets.
  positioner.skipAlignment = true;

  PlayerManager& registry = object.Add<PlayerManager>();
  // The registry is given the placement's own marker parents, so these have to be created before
  // it.
  registry.OffencePlayerParent2d = positioner.UIFieldPlayerParentOffense;
  registry.DefencePlayerParent2d = positioner.UIFieldPlayerParentDefense;
  return positioner;
}

void BuildField(GameController& match) {
  StockWardrobe(match);
  BuildGround();
  Object& ball = BuildBall(kOpeningSpot).object();
  // Added here and not in BuildBall, so the editor's ball goes without the kicking component.
  ball.Add<BallKickControler>();
  PlayerPostioner& positioner = BuildPlacement();
  // Needs the ball for its aim, and gives the placement the rig that BuildPlacement left open.
  positioner.CameraParent = BuildPlayCamera(ball);
  BuildReadCamera();
  Object::Create("DefenderRings").Add<DefenderRings>();
  BuildDirector();
  BuildStadium();
  BuildCutScenes(match);
  BuildSidelinePlayers();

  match.OffencePlayerParent = positioner.player3DParentOffence;
  match.DefencePlayerParent = positioner.player3DParentDefence;
  // Left is the end at positive z, right the one at negative z. Tag and direction have to be
  // changed together.
  match.EndZoneLeft = AddEndZone(StringConstants::EndZoneTagLeft, 1);
  match.EndZoneRight = AddEndZone(StringConstants::EndZoneTagRigt, -1);
  match.FieldYardLineParent = BuildFieldLines();
}

}  // namespace tevra
