// The labels of both clocks, and delay of game.
#include "match/controller/common.h"
#include "match/play_caller.h"
#include "match/play_clock_triggers.h"

namespace tevra {
namespace {

constexpr int kDelayOfGameYards = 5;
constexpr float kGameCastAfterDelayOfGame = 3.5f;

}  // namespace

void GameController::StartQuarterTimer() {
  Clocks().OnTimerStart([this] {
    LogInfo("callBack in Gamecontroller");
    QuarterTimerEnd();
  });
  // StartQuarterTimer can run again while the label is still being updated, so the old repeating
  // call is stopped before a new one begins.
  clock_label_.Stop();
  clock_label_ = CallEvery(1, Clocks().increaseTimeRate, [this] { UpdateTimerVal(); });
}

void GameController::UpdateTimerVal() { QuarterTimer->text = Clocks().timeRemainInDayTimeFormat(); }

// Shows the whole period before the clock runs. The repeating update is stopped first, or its next
// tick would overwrite the label.
void GameController::ShowFullGameClock() {
  clock_label_.Stop();
  Clocks().ChoosePeriodLength();
  // Read only after ChoosePeriodLength, which comes first so that the total belongs to this
  // period. A total of 75 shows as "01:15".
  const int seconds = Clocks().totalTimeInSeconds;
  // Two digits each, as the running clock shows them, so the label does not change shape on the first tick.
  QuarterTimer->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Does nothing unless the timer has finished while the quarter has not. Clearing IsTimerFinished
// makes a second call harmless until the flag is set again.
void GameController::StartQuarterTimerAfterEnd() {
  if (!IsTimerFinished || IsQuartarOver) return;
  StartQuarterTimer();
  IsTimerFinished = false;
}

// Only these four outcomes stop the quarter clock here; after others it keeps running.
void GameController::PauseClockIfPlayWasDead() {
  using enum EventState;
  const EventState outcome = CurrentEvent;
  if (outcome == Incomplete || outcome == Fumble || outcome == Intercept || outcome == TouchdownIntercept) {
    Clocks().PauseTime();
  }
}

void GameController::StartPlayClockTimer() {
  if (IsPossessionOver()) return;
  Clocks().OnPlayClockStart([this] {
    LogInfo("callBack in Gamecontroller");
    PlayClockTimeEnd();
  });
  // Unlike the quarter label, a running update is kept, so repeated calls do not stack up.
  if (play_clock_label_.IsRunning()) return;
  play_clock_label_ =
      CallEvery(0, Clocks().increaseTimeRate_PlayClock, [this] { UpdatePlayClockTimeEvent(); });
}

void GameController::UpdatePlayClockTimeEvent() { GameTimer->text = Clocks().TimeRemainInSecondPlayClock(); }

void GameController::StopPlayClockTimeEvent() {
  play_clock_label_.Stop();
  ChangePlayClockAnimState(StringConstants::PlayClockExit, StringConstants::PlayClockEnter);
}

void GameController::ChangePlayClockAnimState(std::string_view currentTrigger,
                                              std::string_view /*lastTrigger*/) {
  // Starting a clip stops the last one.
  GameTimerAnimator->SetTrigger(currentTrigger);
}

// Calls delay of game when the play clock runs out. The label stops in every case, but once
// possession is over there is no penalty.
void GameController::PlayClockTimeEnd() {
  LogInfo("PlayClockTimeEnd");
  StopPlayClockTimeEvent();
  if (IsPossessionOver()) return;

  // The teams may be lined up. They stay in sight, but can no longer snap.
  IsGamePlaying = false;
  play_start_.Stop();
  for (const Ref<Object>& panel :
       {PlayManger::Instance->PlaySelectionPanel, PuntPanel, FieldGoalPanel, SwipeUpMessage}) {
    panel->SetActive(false);
  }
  // Saved before the penalty moves CurrentYardLine, so it keeps the spot the ball was on.
  previousYardLine = CurrentYardLine;
  YardsPalanty(kDelayOfGameYards);
  if (IsHelmetView()) TheField().SetCameraOnStart();
  CurrentEvent = EventState::TimeOut;
  // Set ahead of the branch below, because both ways lead to a report of the penalty.
  report_due_ = true;

  // With the game cast already up, the popup is skipped: the penalty is reported at once and the
  // play clock starts again. Otherwise the referee's popup comes first and the game cast follows.
  if (IsGameCastShown) {
    ReportPlay();
    StartPlayClockTimer();
    return;
  }
  LogInfo("Timeout");
  RefreePopupText->text = "Delay Of Game \n5 Yard Penalty";
  Signal(RefereeSignal::Penalty);
  RefreePopUp->SetActive(true);
  StartGameCast(kGameCastAfterDelayOfGame);
}

void GameController::YardsPalanty(int Yards) {
  // The new yard line must be stored before SetBallPos, which takes no argument and so works from
  // the match's own state.
  CurrentYardLine = AfterDelayOfGame(CurrentYardLine, Yards);
  SetBallPos();
}

}  // namespace tevra
