/*
 * Counts the time that a question stays open and has the play's outcome settled when it closes. A
 * click on an option and the last tick both end in StopTimer, which stops the tick before it calls
 * PositiveNegativeEventCalculator. That call reads the answer flag and the answer time at once, so
 * both must be in place before StopTimer runs. Cancel stops the tick and settles nothing.
 */
#include "match/question/answer_clock.h"

#include "match/match_context.h"
#include "match/question/coverage_question.h"
#include "match/question/outcome_calculator.h"

namespace tevra {
namespace {

constexpr float kTickMilliseconds = 100;
constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

void LogicTimerManagement::ResetValues() {
  valueOfTimerWhenAnswered = 0;
  StartLogicTimer();
}

void LogicTimerManagement::StartLogicTimer() {
  SetConstantValues();
  ManageCouroutines();
}

void LogicTimerManagement::SetConstantValues() {
  const GameVariableData::Modes& modes = MatchTables().gameTimerDatabase.modesDatabase;
  switch (ChosenLevel()) {
    case EnumData::typesOfDifficulty::Rookie: Maxtime = modes.Rookie.ModeTime; break;
    case EnumData::typesOfDifficulty::Collegiate: Maxtime = modes.Collegiate.ModeTime; break;
    case EnumData::typesOfDifficulty::AllPro: Maxtime = modes.AllPro.ModeTime; break;
  }
  myLogicTimer = myLogicTimerFloat = 0;
  ShowTimeLeft();
}

void LogicTimerManagement::ManageCouroutines() {
  // A tick that is already running is kept, because a second one would count the same time twice.
  if (tick_.IsRunning()) return;
  tick_ = CallEvery(0, kTickMilliseconds / kMillisecondsPerSecond, [this] { IncreasingMyTimer(); });
}

void LogicTimerManagement::IncreasingMyTimer() {
  // After a restart the first tick still finds isTimerOver set, so it adds no time.
  // CheckIfCleaningOver then clears the flag, and counting begins with the next tick.
  if (!isTimerOver) {
    myLogicTimerFloat += kTickMilliseconds;
    myLogicTimer = myLogicTimerFloat / kMillisecondsPerSecond;
    ShowTimeLeft();
  }
  CheckIfCleaningOver();
}

void LogicTimerManagement::ShowTimeLeft() {
  // The cast drops the fraction: with 5 seconds allowed and 0.3 counted, the text still shows 05
  // while the bar stands at 0.94.
  TimerText->text = "0" + std::to_string(Maxtime - static_cast<int>(myLogicTimer));
  time_left_bar->fill_amount = Maxtime > 0 ? static_cast<float>(1 - myLogicTimer / Maxtime) : 0;
}

void LogicTimerManagement::CheckIfCleaningOver() {
  isTimerOver = static_cast<int>(myLogicTimer) >= Maxtime;
  if (!isTimerOver) return;
  QuestionAnswerManager::Instance->isUserSelectedanyAns = false;
  StopTimer();
}

void LogicTimerManagement::OnOptionSelected() {
  QuestionAnswerManager::Instance->isUserSelectedanyAns = true;
  valueOfTimerWhenAnswered = myLogicTimerFloat;
  StopTimer();
}

void LogicTimerManagement::StopTimer() {
  Cancel();
  OnTimerOver();
}

void LogicTimerManagement::Cancel() {
  if (tick_.IsRunning()) isTimerOver = true;
  tick_.Stop();
}

void LogicTimerManagement::OnTimerOver() {
  PositiveNegativeEventCalculator::Instance->TimerStopedCalculateEvent();
  myLogicTimer = 0;
}

void LogicTimerManagement::onTempRestartButtonClick() {
  // With no question up, a clock started here would settle a play that nobody was asked about.
  if (IsRunning()) ResetValues();
  ResultPanel->SetActive(false);
}

void LogicTimerManagement::onTempResetButtonClick() {
  Service<Scenes>().Load(std::string(Service<Scenes>().ActiveName()));
}

void LogicTimerManagement::onTempBackButtonClick() { Service<Scenes>().Load("Lobby"); }

}  // namespace tevra
