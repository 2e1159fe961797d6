/*
 * Runs both match clocks on repeating ticks, each with its own stored callback for when time is
 * up. An expiring clock stops its tick before calling back, so the callback can start it anew.
 * Pausing the game clock leaves its tick running idle, while pausing the play clock stops the
 * tick.
 */
#include "match/match_clocks.h"

#include <fmt/format.h>

#include <utility>

#include "match/game_controller.h"
#include "match/match_context.h"
#include "match/play_clock_triggers.h"

namespace tevra {
namespace {

constexpr int kQuickGameQuarterSeconds = 300;

}  // namespace

void TimerManager::OnTimerStart(Callback on_quarter_end) {
  OnQuarterTimeFinished = std::move(on_quarter_end);
  if (!game_tick_.IsRunning()) game_tick_ = CallEvery(0, increaseTimeRate, [this] { TickGameClock(); });
}

void TimerManager::ChoosePeriodLength() {
  if (IsGameMode(GameModeEnum::QuickGame)) totalTimeInSeconds = kQuickGameQuarterSeconds;
  // Comes second so that overtime wins in a quick game too. With neither case, the length stays as
  // it was.
  if (GameController::Instance->IsMatchTieOnEnd) totalTimeInSeconds = OverTime_TimeInSeconds;
}

void TimerManager::TickGameClock() {
  if (PauseTimer) return;
  matchCountdownTimer += 1;
  ChoosePeriodLength();
  // With 720 seconds the count goes from 1 to 722: 721 shows 00:00 for one tick, and the next ends
  // the period.
  isMatchTimerOver = totalTimeInSeconds + 1 < static_cast<int>(matchCountdownTimer);
  if (!isMatchTimerOver) return;

  StopTimer();
  Callback{OnQuarterTimeFinished}();
  // Only after the callback, which therefore still sees the final count.
  ResetTimer();
  LogInfo("Timer Is Finished");
}

TimerManager::TimeSpan TimerManager::timeRemaining() const {
  const int seconds = std::max(0, static_cast<int>(SecondsLeft() + 1));
  return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

int TimerManager::getRemTimeSpan(TimeType part) const {
  const TimeSpan left = timeRemaining();
  return std::array{left.second, left.minute, left.hour, left.day}.at(static_cast<size_t>(part));
}

std::string TimerManager::timeRemainInDayTimeFormat() const {
  const TimeSpan left = timeRemaining();
  return fmt::format("{:02}:{:02}", left.minute, left.second);
}

void TimerManager::OnPlayClockStart(Callback on_expiry) {
  OnPlayClockTimeFinished = std::move(on_expiry);
  if (play_tick_.IsRunning()) {
    // Without a hold this does nothing, and the count goes on.
    ReleasePlayClock();
    return;
  }
  PausePlayClock = false;
  currentPlayClockTimer = totalPlayClockTime;
  play_tick_ = CallEvery(1, increaseTimeRate_PlayClock, [this] { TickPlayClock(); });
  GameController::Instance->ChangePlayClockAnimState(StringConstants::PlayClockEnter,
                                                     StringConstants::PlayClockExit);
}

void TimerManager::ReleasePlayClock() {
  if (!std::exchange(play_clock_held_, false)) return;
  currentPlayClockTimer = totalPlayClockTime;
}

void TimerManager::StopPlayClockTimer() {
  play_tick_.Stop();
  // Otherwise a hold would carry over and freeze the next clock at its full length.
  play_clock_held_ = false;
}

void TimerManager::TickPlayClock() {
  if (PausePlayClock || play_clock_held_) return;
  // From 35, the 35th tick reaches 0 and the 36th expires.
  if (currentPlayClockTimer > 0) {
    --currentPlayClockTimer;
    return;
  }
  StopPlayClockTimer();
  // A copy, because the callback may start the clock again.
  Callback{OnPlayClockTimeFinished}();
}

void TimerManager::PausePlayClockTime() {
  PausePlayClock = true;
  GameController::Instance->StopPlayClockTimeEvent();
  StopPlayClockTimer();
}

}  // namespace tevra
