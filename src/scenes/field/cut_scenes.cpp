/*
 * Gives the cut-scene spawner its templates, one for each kind of scene, and builds the highlight
 * wipe. Nothing is loaded until a template runs: it then fetches the recorded script by name and
 * lays out a floor at turf height, with the cast, the props, the camera and the kick spot as its
 * children. The stage component holds the script and the references to all but the kick spot,
 * which goes to the timeline's events.
 */
#include "scenes/field/cut_scenes.h"

#include "field/cutscenes/signals.h"
#include "field/cutscenes/spawner.h"
#include "field/cutscenes/stage.h"
#include "field/field_size.h"
#include "field/layers.h"
#include "frame/data_asset.h"
#include "match/game_controller.h"
#include "platform/render/model.h"

namespace tevra {
namespace {

/// Above the play camera's.
constexpr int kCameraPriority = 10;
/// Stands out against the crowd, the turf and the yellow posts.
constexpr Color kTracerColor = Color::Bytes(60, 225, 255);
constexpr float kBallShadowRadius = 0.2f;

void AddCast(Object& root, CutSceneStage& stage, const CutSceneScript& script) {
  auto& sides = root.Add<TimeLinePlayerRef>();
  for (const CutSceneScript::Player& player : script.players) {
    Object& figure = stage.floor->CreateChild(std::string(NameOf(player.role)));
    // The last argument is the defence flag, so the script's offence flag is negated.
    AddExtra(figure, player.role, player.build, !player.offence);
    (player.offence ? sides.OffenceTeam : sides.DefenceTeam).emplace_back(figure);
    // Filled in the script's order across both sides, so a player's index in the script also finds
    // his animator here.
    stage.players.push_back(figure.Get<Animator>());
  }
}

void AddProps(CutSceneStage& stage) {
  stage.ball = stage.floor->CreateChild("PropBall");
  RequireResource<Model>("Players/Ball")->AddTo(*stage.ball);
  stage.ball->Add<GroundShadow>().radius = kBallShadowRadius;
  stage.tracer = stage.floor->CreateChild("Tracer").Add<LineRenderer>();
  stage.tracer->color = kTracerColor;
  stage.camera = stage.floor->CreateChild("CutSceneCamera").Add<Camera>();
  stage.camera->priority = kCameraPriority;
  // Masks out one bit, the layer of the scrimmage and first-down lines, so that they do not show
  // in a cut scene.
  stage.camera->layers = kMatchLayers & ~(1u << kSeriesLinesLayer);
}

Template CutSceneTemplate(const std::string& name) {
  return [name](Object& root) {
    const auto asset = RequireResource<DataAsset<CutSceneScript>>("CutScenes/" + name);
    root.name = name;
    root.Add<Timeline>();
    // Points at the record but shares ownership of the whole asset, which therefore stays loaded
    // as long as the stage holds the script.
    auto& stage = root.Add<CutSceneStage>(std::shared_ptr<const CutSceneScript>(asset, &asset->record));
    // Set before the cast and the props, which are created under it.
    stage.floor = root.CreateChild("Floor");
    stage.floor->SetLocalPosition(kTurfHeight * kUp);
    AddCast(root, stage, asset->record);
    AddProps(stage);

    Object& kick_spot = stage.floor->CreateChild("KickSpot");
    kick_spot.SetLocalPose({asset->record.kick_spot, LookRotation(kUp, -kForward)});
    auto& signals = root.Add<TimelineEventsScript>();
    signals.GoalKickPos = signals.PuntKickPos = kick_spot;
  };
}

}  // namespace

void BuildCutScenes(GameController& match) {
  auto& spawner = Object::Create("TimeLineHandler").Add<TimeLinehandler>();
  // Spawner and match hold the same parent, so the match can find the scenes spawned beneath it.
  spawner.TimeLineParent = match.TimeLineParent = Object::Create("TimeLineParent");
  spawner.Into = CutSceneTemplate("Intro");
  spawner.KickOFf = CutSceneTemplate("KickOff");
  spawner.KickOffHalftimePD = CutSceneTemplate("KickOffHalfTime");
  spawner.KickOFfReturn = CutSceneTemplate("KickOffReturn");
  spawner.Punt = CutSceneTemplate("Punt");
  spawner.PuntReturn = CutSceneTemplate("PuntReturn");
  spawner.PuntReturnIncomplete = CutSceneTemplate("PuntReturnIncomplete");
  spawner.GoalKick = CutSceneTemplate("GoalKick");
  BuildHighlightWipe();
}

}  // namespace tevra
