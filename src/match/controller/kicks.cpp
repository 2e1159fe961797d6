// Punts, kicks at goal and kick-offs. Each is a cut-scene whose end settles it.
#include "match/rules/kicks.h"
#include "match/controller/common.h"

namespace tevra {
namespace {

// Runs the kicks as cut-scenes: one method starts the scene, and the method it hands to
// PlayCutScene applies the outcome when the scene ends. A punt's length and a kick's success are
// settled before the scene begins, and Iskicking keeps a quarter break from opening meanwhile.
// Punts, kicks at goal and the user's kick-off after a score finish by raising report_due_ and
// starting the game cast. The half-time kick-off has no report and hands the ball straight to the
// opponent.
constexpr float kGameCastAfterKickAtGoal = 3;
const Vec3 kExtraPointSpot{0, 0, 45};
/// Where the user's kick-off is caught, before the game cast rules it a touchback.
constexpr int kKickOffCatchYardLine = 6;
// This is on the user's scale; ChangePossession negates it, so the opponent starts at -20, in its
// own half.
constexpr int kSecondHalfYardLine = 20;

}  // namespace

void GameController::ShowPuntChoice() {
  // The punt's arc and the reported gain are measured from here, so it is saved before the kick
  // moves the yard line.
  previousYardLine = CurrentYardLine;
  LogInfo("GameCastScreen{}", GameCastScreen->IsActive());
  CloseGameCast();
  PuntPanel->SetActive(true);
}

void GameController::OnPuntYes() {
  PuntPanel->SetActive(false);
  Clocks().PausePlayClockTime();
  TheField().BallObject()->SetActive(false);
  // IsGoalKickPlaying stops Update from taking a ball kicked past the goal line for a touchdown.
  IsGoalKickPlaying = IsFairCatchPunt = Iskicking = true;
  // Drawn once and kept, because the new yard line, the arc on the little field and the report
  // must agree on the length.
  RandomPuntYardVal = RandomInt(kShortestPunt, kLongestPunt + 1);
  PlayCutScene(CutScene::Punt, WithY(BallPosition(), CutScenes().HeightOf(CutScene::Punt)),
               &GameController::OnPuntEnd);
}

void GameController::OnPuntEnd() {
  StopCutScene();
  CurrentYardLine = AfterPunt(CurrentYardLine, RandomPuntYardVal);
  TheField().BallObject()->SetActive(true);
  TheField().MakeBallKinematic();
  // A resting place between the goal lines, taken before IsGoalKickPlaying falls. ReportPlay later
  // puts the ball on CurrentYardLine.
  TheField().SetBallPos(kMidfield);
  IsGoalKickPlaying = Iskicking = false;
  CurrentEvent = EventState::Punt;
  report_due_ = true;
  StartGameCast(0);
}

void GameController::OnPuntNO() {
  PuntPanel->SetActive(false);
  LogInfo("Show FG {}", CurrentYardLine);
  // From -1 the user runs another play; from 0 upward the kick at goal is offered.
  CurrentYardLine < 0 ? OnPlayerReadyToPlay() : ShowFGKChoice();
}

void GameController::ShowFGKChoice() {
  CloseGameCast();
  FieldGoalPanel->SetActive(true);
}

bool GameController::GoalChanceCalcualtions(bool isAfterTouchDown) {
  // The extra point is good without a draw, and OnExtraPointEnd relies on that when it adds its
  // points untested.
  if (isAfterTouchDown) return true;
  const double seconds_left = Clocks().SecondsLeft();
  // With a chance of 70, the draws from 0 to 69 are good.
  const bool good = RandomInt(0, 100) < FieldGoalChance(CurrentYardLine, CurrentQuarter, seconds_left);
  // The trace has two digits for each kind of kick: the odd one when it is good.
  if (const auto kind = KindOfKick(CurrentYardLine, CurrentQuarter, seconds_left)) {
    // Kind 1 logs 3 for a good kick and 4 for a miss.
    LogInfo("{}", 2 * static_cast<int>(*kind) + (good ? 1 : 2));
  }
  return good;
}

void GameController::OnFieldGoalYes() {
  PuntPanel->SetActive(false);
  FieldGoalPanel->SetActive(false);
  CurrentGameState = kUserKick;
  GoalChances = GoalChanceCalcualtions(false);
  Clocks().PausePlayClockTime();
  LogInfo("Goal kick after 4th down");
  IsGoalKickPlaying = Iskicking = CalculateKickoffReturn = true;
  PlayCutScene(CutScene::GoalKick, {0, CutScenes().HeightOf(CutScene::GoalKick), BallPosition().z},
               &GameController::OnFieldGoalEnd);
}

void GameController::OnFieldGoalEnd() {
  // BelongsInDrive turns away a kick at goal unless a ball counts as thrown, so without this its
  // line would be missing from the drive.
  HasBallThrown = true;
  IsGoalKickPlaying = false;
  CurrentEvent = EventState::KickFieldGoal;
  TheField().MakeBallKinematic();
  StopCutScene();
  if (GoalChances) {
    PlayerTeamScore += kFieldGoalPoints;
  } else {
    TheField().SetBallPos(kMidfield);
  }
  AnnounceKickAtGoal();
}

void GameController::OnFieldGoalNo() {
  StopCutScene();
  FieldGoalPanel->SetActive(false);
  IsFieldKickShow = false;
  OnPlayerReadyToPlay();
}

void GameController::ShowGoalKick() {
  LogInfo("Goal kick after touchdown");
  GoalChances = GoalChanceCalcualtions(true);
  CurrentGameState = kUserKick;
  CurrentEvent = EventState::KickFieldGoal;
  IsGoalKickAfterTouchDown = Iskicking = true;
  PlayCutScene(CutScene::GoalKick, kExtraPointSpot, &GameController::OnExtraPointEnd);
}

void GameController::OnExtraPointEnd() {
  PlayerTeamScore += kExtraPointPoints;
  // Cleared before the report, since ReportPlay does not spot the ball during a touchdown and a
  // quarter break is held back by one.
  isTouchDown = false;
  AnnounceKickAtGoal();
}

void GameController::AnnounceKickAtGoal() {
  LogInfo("Show Goal");
  Iskicking = false;
  report_due_ = true;
  HomeTeamScore->text = std::to_string(PlayerTeamScore);
  Signal(GoalChances ? RefereeSignal::TouchDown : RefereeSignal::IncompletePass);
  RefreePopupText->text = GoalChances ? "Field Goal Attempt Good" : "Field Goal Attempt No Good";
  RefreePopUp->SetActive(true);
  StartGameCast(kGameCastAfterKickAtGoal);
}

void GameController::ShowKickOffReturn() {
  LogInfo("ShowKickOffReturn");
  IsGoalKickAfterTouchDown = CalculateKickoffReturn = false;
  CurrentEvent = EventState::KickoffReturn;
  PlayCutScene(CutScene::KickOffReturn, kMidfield, &GameController::OnUserKickOffEnd);
}

void GameController::OnUserKickOffEnd() {
  LogInfo("Show Goal");
  StopCutScene();
  // The report is written from this spot; DataAssigningInGameCast then replaces it with the
  // touchback.
  CurrentYardLine = kKickOffCatchYardLine;
  report_due_ = true;
  StartGameCast(0);
}

void GameController::ShowKickoffHalfTime() {
  // Set now, so that a match saved during the kick-off resumes with the opponent's drive.
  CurrentYardLine = kSecondHalfYardLine;
  CurrentEvent = EventState::Punt;
  PlayCutScene(CutScene::KickOffHalfTime, kMidfield, &GameController::OnHalfTimeKickOffEnd);
  CutScenes().ChangeAiToOffence(false);
}

void GameController::OnHalfTimeKickOffEnd() {
  StopCutScene();
  ChangePossession();
  TheField().SetCameraOnStart();
}

}  // namespace tevra
