/*
 * Registers a lobby that lists the game's scenes, and five small trial scenes that each try one
 * part of the game by itself. A scene's builder runs when the scene is loaded, not when it is
 * registered. Most trials make a camera and the object under trial, then connect the controls in a
 * panel from AddTrialPanel, whose back button returns to the lobby. The lobby's own back button
 * leads to the main menu.
 */
#include "scenes/trials/trials.h"

#include "editor/trials/download_trial.h"
#include "editor/trials/league_trial.h"
#include "editor/trials/logger_trial.h"
#include "editor/trials/small_trials.h"
#include "editor/trials/stadium_parade.h"
#include "field/looks/figure.h"
#include "frame/kit.h"
#include "frame/scene_names.h"
#include "frontend/main_canvas.h"
#include "platform/net/network.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "scenes/stadium/stadium.h"
#include "season/season_templates.h"

namespace tevra {
namespace {

constexpr char kLobby[] = "Lobby";
constexpr int kLobbyIndex = 7;
/// After those of the video trials.
constexpr int kFirstTrialIndex = 12;

// The action keeps its own copy of the name, because it runs on a later press, when the builder's
// strings are gone.
Action Opens(std::string scene) {
  return [scene] { Service<Scenes>().Load(scene); };
}

void BuildLobby() {
  // A paused match may lead here.
  SetTimeScale(1);
  const Screen screen =
      AddScreen(AddCanvas("Canvas"), kLobby, kLobby, Opens(StringConstants::MAIN_MENU_UI_SCENE));
  Object& grid = *AddScrollList(screen.body, "Scenes")->content;
  Edit(grid).Grid(3, Theme::kGap);
  // The names are read each time the lobby is built, so a newly registered scene gets its button
  // without a change here. The lobby leaves itself out.
  for (const std::string& scene : Service<Scenes>().Names()) {
    if (scene != kLobby) AddListButton(grid, scene, Opens(scene));
  }
}

/// Gives a panel at the bottom left for the trial's controls.
Object& AddTrialPanel(std::string title, std::string caption, const std::string& background = "") {
  // The back button goes to the lobby from every trial, and an empty background name is the
  // default.
  const Screen screen = AddScreen(AddCanvas("Canvas"), "Trial", std::move(title), Opens(kLobby), background);
  const auto panel = AddPanel(screen.body).At(kBottomLeft).Width(420).Column(Theme::kGap).Pad(Theme::kGap);
  AddCaption(panel, std::move(caption)).Wrap();
  return panel;
}

void AddCamera(Vec3 position, Vec3 target) {
  Object& camera = Object::Create("Camera");
  camera.Add<Camera>();
  camera.SetPosition(position);
  camera.LookAt(target);
}

void BuildLeagueTrial() {
  // Adding the component is enough to get the league played, so this trial has no start button.
  auto& league = Object::Create("League").Add<TeamStandingLogic>();
  Object& panel = AddTrialPanel("League simulation", "Won, lost, tied, for, against. The log has every week.",
                                "Chalkboard");
  // The delayed call keeps a Ref to this label but only a plain reference to the league, so the
  // league must still exist when the call comes, 0.1 seconds later.
  const Ref<Text> table = AddCaption(panel, "").Wrap();
  // By then the league has been played.
  league.CallAfter(0.1, [table, &league] { table->text = league.Standings(); });
}

void BuildDownloadTrial() {
  // Looks down from 3 above at the quad of 2 by 2 at the origin, which wears the downloaded
  // uniform.
  AddCamera({0, 3, -1}, {0, 0, 0});
  Object& sample = Object::Create("Sample");
  auto& download = sample.Add<AssetDownloadScript>();
  // The folder is fixed, so the trial fetches the Android bundles on whatever platform it runs.
  download.URLString = Setting("bundle_url", ServerAddress("/bundles/")) + "Android/";
  download.BundleName = "knights";
  download.PathPrefix = "Team";
  download.TestMat = sample.Add<MeshRenderer>(GroundQuad({2, 2}), Material{});
  Object& panel = AddTrialPanel("Bundle download", "Fetches a team's bundle and shows its uniform.");
  download.ProgressImage = ProgressFill(AddProgressBar(panel));
  // Empties the bar, since nothing is fetched before the button is pressed.
  download.ProgressImage->fill_amount = 0;
  AddPrimaryButton(panel, "Download", Calls(download, &AssetDownloadScript::DownloadAsset), "download");
}

void BuildStadiumTrial() {
  AddCamera({0, 30, -60}, {0, 5, 10});
  // Only the field is laid here, without stands, because the parade brings the stadiums.
  AddPracticeField(Object::Create("Field"));
  auto& parade = Object::Create("Parade").Add<TestScript>();
  Object& panel = AddTrialPanel("Stadium parade", "Every Collegiate team's stadium in turn.");
  AddPrimaryButton(panel, "Start", Calls(parade, &TestScript::StartParade), "play");
}

void BuildLogTrial() {
  // One object carries all the components. They do their work by themselves once added, and only
  // the timer waits for a button.
  Object& trials = Object::Create("Trials");
  trials.Add<test2>();
  trials.Add<test1>();
  // The schedule comes from the season's templates and has to be handed over here, as the
  // component is not given it in any other way.
  trials.Add<PtestScript>().collegiateScheduleObj = SeasonTemplates::Load().collegiateScheduleObj;
  trials.Add<RigidBody>();
  trials.Add<DesiForce>();
  trials.Add<ResetPrefs>();
  trials.Add<ModifyMe>();
  trials.Add<TestCompression>();
  Object& panel =
      AddTrialPanel("Log trials", "A routine, a schedule and a rigid body write to the log.", "Chalkboard");
  AddButton(panel, "Log a timer", EpicTestScript::Run);
}

void BuildReachTrial() {
  AddCamera({0, 1.6f, 3.5f}, {0, 1.2f, 0});
  Object& model = Object::Create("Player");
  // The figure goes under the model while the animator and IKTest go on the model itself, so they
  // work on the object above the figure.
  DressInUniform(AddFigure(model, PlayEditorEnums::BodyType::MediumBodyType), "TeamData/knights/Jersey/QB",
                 EnumData::typesOfDifficulty::Rookie);
  Animator& animator = model.Add<Animator>();
  // Has to come before Play, which looks for "MenuIdle" among the controller's states.
  animator.SetController(RequireResource<AnimatorController>(kExtraController));
  animator.Play("MenuIdle");
  // A ball on the target shows on screen whether the hand gets there.
  Object& target = Object::Create("Target");
  RequireResource<Model>("Players/Ball")->AddTo(target);
  model.Add<IKTest>().myTarget = target;
  // Maps the slider's share to the target's height, starting from 1: a share of 0.5 puts it at
  // 1.5. The other two coordinates stay fixed, so the target moves straight up and down.
  const auto raise = [&target](float share) { target.SetPosition({0.5f, 1 + share, 0.4f}); };
  // Puts the target in its lowest place at once. Without this it would stay at the origin until
  // the slider is first moved.
  raise(0);
  AddSlider(AddTrialPanel("Reach", "The slider raises the right hand's target."), "Height", raise);
}

}  // namespace

void RegisterTrials() {
  Scenes& scenes = Service<Scenes>();
  scenes.Register(kLobby, kLobbyIndex, BuildLobby);
  // The trials take consecutive indices, 12 for the first to 16 for the last. A new trial belongs
  // at the end, as one put in between would shift the indices after it.
  int index = kFirstTrialIndex;
  scenes.Register("LeagueTest", index++, BuildLeagueTrial);
  scenes.Register("DownloadTest", index++, BuildDownloadTrial);
  scenes.Register("StadiumTest", index++, BuildStadiumTrial);
  scenes.Register("LogTest", index++, BuildLogTrial);
  scenes.Register("ReachTest", index++, BuildReachTrial);
}

}  // namespace tevra
