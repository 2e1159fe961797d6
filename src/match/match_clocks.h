#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"

namespace tevra {

/// The game clock, which counts a period up from 1, and the play clock, which counts down between plays.
class TimerManager : public Component {
 public:
  enum class TimeType { Second, Minute, Hour, Day };
  struct TimeSpan {
    int day = 0, hour = 0, minute = 0, second = 0;
  };
  using Callback = std::function<void()>;

  static inline Ref<TimerManager> instance;

  /// Starting a clock that runs only replaces its callback.
  void OnTimerStart(Callback on_quarter_end);
  void StopTimer() { game_tick_.Stop(); }
  void PauseTime() { PauseTimer = true; }
  void ResumeTime() { PauseTimer = false; }
  void ResetTimer() { matchCountdownTimer = 1; }
  void IncreaseTimerSpeedBySpecificRate(int /*rate*/) {}
  /// Takes the length of a quick game's quarter, or of overtime, where one of them applies.
  void ChoosePeriodLength();
  /// What the match's decisions go by: one second less than the clock shows.
  double SecondsLeft() const { return totalTimeInSeconds - matchCountdownTimer; }
  int getRemTimeSpan(TimeType part) const;
  /// "07:05".
  std::string timeRemainInDayTimeFormat() const;
  TimeSpan timeRemaining() const;

  void OnPlayClockStart(Callback on_expiry);
  /// The next start begins again from the full length.
  void PausePlayClockTime();
  void StopPlayClockTimer();
  bool IsPlayClockRunning() const { return play_tick_.IsRunning(); }
  /// Keeps a running play clock from counting, as a timeout does. Releasing it, or starting the clock again,
  /// ends the hold, and the clock counts again from its full length. Stopping the clock ends the hold too.
  void HoldPlayClock() { play_clock_held_ = play_tick_.IsRunning(); }
  void ReleasePlayClock();
  std::string TimeRemainInSecondPlayClock() const { return std::to_string(currentPlayClockTimer); }

  double matchCountdownTimer = 1;
  int totalTimeInSeconds = 720;
  int OverTime_TimeInSeconds = 600;
  float increaseTimeRate = 1;  ///< Seconds between two ticks.
  bool PauseTimer = false;
  bool isMatchTimerOver = false;

  int totalPlayClockTime = 35;
  int currentPlayClockTimer = 0;
  float increaseTimeRate_PlayClock = 1;
  bool PausePlayClock = false;

 private:
  void OnCreate() override { instance = this; }
  void TickGameClock();
  void TickPlayClock();

  Callback OnQuarterTimeFinished, OnPlayClockTimeFinished;
  RoutineHandle game_tick_, play_tick_;
  bool play_clock_held_ = false;
};

}  // namespace tevra
