// The start of a match, and what the controller does in every frame.
#include "frame/venue.h"
#include "match/controller/common.h"

namespace tevra {
namespace {

// Sets up a match, leads it to the first play, and then looks for touchdowns and due quarter
// breaks in each frame. A new match passes through the intro and the kick-off, while a saved one,
// or one with SkipIntro, goes straight to OnKickOffBallCatch, which spots the ball and starts the
// clocks. PlayCutScene and StopCutScene share cut_scene_running_, which decides whether a scene
// that ends may still act.
constexpr int kMatchFrameRate = 120;
/// The crowd of a match that has no season controller to name the team.
constexpr char kUnnamedCrowd[] = "RARIREVEVI REZA";

std::string CrowdsTeam() {
  if (!Season()) return kUnnamedCrowd;
  return ApplicationManager::instance ? ApplicationManager::instance->PlayerTeamName() : Season()->plTeam;
}

}  // namespace

void GameController::OnCreate() {
  if (!Instance) Instance = this;
  Engine::Current().target_frame_rate = kMatchFrameRate;
  // Remembered so that PlaceIndicator can give the indicator the same offset under either team's
  // logo.
  indicator_position_ = BallIndicator->LocalPosition();
  // These outlive the scene, and the last match may have been left in the middle of a play.
  IsGamePlaying = false;
  IsPaused = false;
  HasBallThrown = false;
  IsBallCaught = false;
}

void GameController::OnStart() {
  // InitialSetup spots the ball from this value, so it has to be set first.
  CurrentYardLine = InitialYardLine;
  InitialSetup();
  if (Port<SoundPort>().HasAudioManager()) StartCrowdAudio();
  SelectedQBSkin = SelectedQBNumber = -1;
  LogInfo("Current Yard Line {}", CurrentYardLine);
}

void GameController::InitialSetup() {
  // Without an ApplicationManager the narrower marks apply. SetBallPos reads them further down, so
  // they are set before it.
  if (ApplicationManager::instance && ChosenLevel() == EnumData::typesOfDifficulty::Rookie) {
    SetHashMarkValues(-7, 7);
  } else {
    SetHashMarkValues(-4.5f, 4.6f);
  }
  Port<SoundPort>().PlaySoundAccordingToStadiumAndPlace(UserPlaysAtHome(), CrowdsTeam());
  SetTimeouts(kTimeoutsPerHalf);
  IsGoingLeft = true;
  PlayerTeamScore = AI_TeamScore = 0;
  ShowFullGameClock();
  SetBallPos();
  // On the short path this catches the kick-off at once and may change CurrentYardLine, so the
  // score bar is worked out afterwards.
  PlayIntro();
  SetScoreBarValues();
  SetTeamsData();
}

void GameController::StartCrowdAudio() { Port<SoundPort>().PlayCrowdSound(); }

void GameController::PlayIntro() {
  ScoreBar->SetActive(false);
  if (!SkipIntro && !IsGameMode(GameModeEnum::SavedGame)) {
    PlayCutScene(CutScene::Intro, kMidfield, &GameController::OnIntroEnd);
    return;
  }
  OnKickOffBallCatch();
  SkipIntroButton->SetActive(false);
  IsGamePlaying = true;
}

void GameController::OnIntroEnd() {
  if (!IsKickOffStarted) KickOff();
  LogInfo("Intro Finished");
  SkipIntroButton->SetActive(false);
}

void GameController::SkipIntroMethod() {
  SkipIntroButton->SetActive(false);
  CutScenes().StopTimeLinePlayer();
  KickOff();
}

void GameController::KickOff() {
  PlayCutScene(CutScene::KickOff, kMidfield, &GameController::OnOpeningKickOffEnd);
  TheField().SetScreenCamera();
}

void GameController::OnOpeningKickOffEnd() {
  StopCutScene();
  OnKickOffBallCatch();
}

void GameController::OnKickOffBallCatch() {
  ScoreBar->SetActive(true);
  TheField().SetCameraOnStart();
  // A saved match keeps its own yard line; a new one takes the ball's z cut toward zero, so -24.6
  // gives -24.
  if (!IsGameMode(GameModeEnum::SavedGame)) CurrentYardLine = static_cast<int>(BallPosition().z);
  CurrentYardLine = OutOfOwnEndZone(CurrentYardLine);
  TheField().SetBallPos({0, kSpottedBallHeight, CurrentYardLine});
  StartQuarterTimer();
  StartPlayClockTimer();
  OnPlayerReadyToPlay();
}

void GameController::PlayCutScene(CutScene scene, Vec3 at, void (GameController::*on_complete)()) {
  cut_scene_running_ = true;
  EnableTimeoutButtons(timeout_allowed_);
  CutScenes().Play(scene, at, [self = Ref<GameController>(this), on_complete] {
    // The controller may be gone when the scene ends, hence the test of self. The exchange lets
    // the callback act once, and not at all after StopCutScene. The flag falls before on_complete
    // runs, because on_complete may start another scene that raises it again.
    if (!self || !std::exchange(self->cut_scene_running_, false)) return;
    self->EnableTimeoutButtons(self->timeout_allowed_);
    (self.Get()->*on_complete)();
  });
}

void GameController::StopCutScene() {
  // One of its players may be holding the ball.
  TheField().UnparentBall();
  CutScenes().OffAll();
  cut_scene_running_ = false;
}

void GameController::Update() {
  ReadDeveloperKeys();
  if (std::abs(BallPosition().z) > kLastYardLine && !IsGoalKickPlaying) OnTouchDown();
  // A quarter that ran out during a play or a scene gets its break here, in the first frame in
  // which MayStartBreak agrees.
  if (IsQuartarOver && MayStartBreak()) CalculateQuarterData();
}

void GameController::ReadDeveloperKeys() {
  if (DeveloperKeyPressed("S")) SaveData();
  if (DeveloperKeyPressed("L"))
    LogInfo("{} {} {}", YardsValueToBeCovered, CurrentYardLine, YardvalOnFirstDown);
  if (DeveloperKeyPressed("T")) LeaveFinishedMatch(10, 17);
  if (DeveloperKeyPressed("C") && !cut_scene_running_) {
    // Reporting first settles the yard line that ChangePossession then mirrors.
    ReportPlay();
    ChangePossession();
  }
}

}  // namespace tevra
