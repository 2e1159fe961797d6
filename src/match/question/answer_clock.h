#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// The clock of the question. It counts in ticks of 100 ms, and when it stops it has the outcome settled.
class LogicTimerManagement : public Component {
 public:
  static inline Ref<LogicTimerManagement> Instance;

  /// Starts afresh for a new question.
  void ResetValues();
  void OnOptionSelected();
  /// Stops without an outcome, because the play has been called off.
  void Cancel();

  void SetConstantValues();
  void ManageCouroutines();
  void IncreasingMyTimer();
  void CheckIfCleaningOver();
  void StopTimer();
  void OnTimerOver();
  void StartLogicTimer();
  void StartTimer() { StartLogicTimer(); }
  /// A question is up and has been neither answered nor run out.
  bool IsRunning() const { return tick_.IsRunning(); }

  // The developer's buttons.
  void onTempRestartButtonClick();
  void onTempResetButtonClick();
  void onTempBackButtonClick();

  int Maxtime = 0;              ///< Seconds allowed.
  double myLogicTimer = 0;      ///< Seconds counted,
  float myLogicTimerFloat = 0;  ///< and the same in milliseconds.
  /// No answer is taken. It stays set after a restart until the first tick.
  bool isTimerOver = false;
  float valueOfTimerWhenAnswered = 0;  ///< Milliseconds; 0 when time ran out.

  Ref<Text> TimerText;
  Ref<Image> time_left_bar;
  Ref<Object> ResultPanel;

 private:
  void OnCreate() override { Instance = this; }
  void ShowTimeLeft();

  RoutineHandle tick_;
};

}  // namespace tevra
