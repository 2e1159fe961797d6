#include "frame/kit/theme.h"
#include "match/controller/common.h"

namespace tevra {
namespace {

constexpr float kTimeoutSeconds = 45;

}  // namespace

void GameController::SetTimeouts(int count) {
  TimeoutVal = count;
  TimeoutText->text = fmt::format("Timeout \n {}", count);
  EnableTimeoutButtons(true);
}

void GameController::EnableTimeoutButtons(bool enabled) {
  timeout_allowed_ = enabled;
  // A kick cannot be called off.
  const bool usable = enabled && TimeoutVal > 0 && !cut_scene_running_;
  TimeoutButton->interactable = TimeoutButtonPauseMenu->interactable = usable;
  DecreseAlphaOfText(*TimeoutButtonPauseMenu->object().GetBelow<Text>(), usable);
}

void GameController::DecreseAlphaOfText(Text& mytext, bool isfullalpha) {
  mytext.color = Theme::kGold.WithAlpha(isfullalpha ? 1 : 150 / 255.0f);
}

void GameController::TimeoutButtonClick() {
  if (TimeoutVal <= 0 || cut_scene_running_ || break_open_) return;
  SetTimeouts(TimeoutVal - 1);
  EnableTimeoutButtons(false);
  ResetEverything();
  // A game clock that a dead ball has stopped waits for the next play, timeout or not.
  const bool game_clock_ran = !Clocks().PauseTimer;
  timeout_.Stop();
  timeout_ = Start(TimeoutFunction(game_clock_ran));
}

void GameController::ResetEverything() {
  // After a dead ball the play clock waits for the next play, so the timeout must not set it going.
  bool play_clock_runs = Clocks().IsPlayClockRunning() || IsPlayLive();
  if (IsPlayLive()) {
    // The play does not count, whatever outcome it had been given.
    CurrentEvent = EventState::TimeOut;
    TheField().UnparentBall();
    PutBallOnItsSpot();
  }
  // A play that has ended, but whose game cast has not come up yet, leaves both clocks as that game cast
  // would have: the timeout takes its place.
  const bool ended_untold = report_due_;
  ReportPlay();
  if (ended_untold) {
    PauseClockIfPlayWasDead();
    play_clock_runs = RestartsPlayClock(CurrentEvent);
  }
  SetBallPos();
  OpenGameCast();
  play_clock_label_.Stop();
  Clocks().StopPlayClockTimer();
  if (play_clock_runs) StartPlayClockTimer();
}

Routine GameController::TimeoutFunction(bool resume_game_clock) {
  Clocks().PauseTime();
  // Waited out, a timeout must not cost a delay of game.
  Clocks().HoldPlayClock();
  co_await Seconds(kTimeoutSeconds);
  LogInfo("resume time Called");
  if (resume_game_clock) Clocks().ResumeTime();
  Clocks().ReleasePlayClock();
  EnableTimeoutButtons(true);
}

}  // namespace tevra
