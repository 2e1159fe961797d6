#pragma once

#include <functional>

#include "match/rules/outcome.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// Turns the answer into the outcome of the play, and resumes the play a second later. The yards that it
/// draws are only shown: the field decides how far the ball goes.
class PositiveNegativeEventCalculator : public Component {
 public:
  static inline Ref<PositiveNegativeEventCalculator> Instance;
  /// True to punt.
  static inline Event<bool> PuntChoiceEvent;

  void TimerStopedCalculateEvent();
  /// The play has been called off, so it must not resume.
  void Cancel();

  void EventsCaluculator(float valueOfTimerWhenAnswered, EnumData::typesOfDifficulty SelectedMode,
                         bool isUserAnsweredAnyQuestion, bool isAnswerIsCorrect);
  static std::string CalculatePositiveEvent(float valueOfTimerWhenAnswered, int FirstPosMaxval,
                                            int SecondPosMaxval, int ThirdPosMaxval);
  void CalulateNegativeEvent(bool isUserAnsweredAnyQuestion, bool isAnswerIsCorrect);
  void RandomizationOfEvents(const GameVariableData::NegitiveEventData& row);
  /// The reward's row, or row 0.
  static int GetIndexInList(const std::string& thisAssetName);
  static int CalculateRandom(int indexOfPositiveEventInDatabase);

  // Each sets one outcome and describes it.
  void TouchDownEvent();
  void Sack();
  void FumbleDrop() { SetOutcome(EnumData::EventState::Fumble, "Fumble turn Over"); }
  void PersonalFoul();
  void HoldingPenalty() { SetOutcome(EnumData::EventState::Fumble, "Holding Penalty"); }
  void OffensiveIllegalHandstoFace();
  void InterceptionReturnForTD();
  void InterCeption();
  void Incomplete();
  void YardLoss(int count);

  void OnDefaultChange();

  // A punt choice of its own, which the match does not use.
  void ShowPuntChoiceToUser(std::function<void(bool)> _callbackEvent);
  void _OnPuntAnswerButtonClick(int Puntchoice);
  static std::string CalculatePuntID();
  static int GetIndexInPuntList(const std::string& thisAssetName);
  static void GoForPunt() { LogInfo("punt"); }
  void FairCatch() {}
  void ReturnForTouchDown() {}
  void TouchBack() {}

  int AwardedYard = 0;
  bool IsTouchDown = false;
  /// The developer's choice of what a wrong answer costs. Complete leaves it to the table.
  EnumData::EventState DefaultState = EnumData::EventState::Complete;

  /// The user is shown these two for a moment,
  Ref<Object> verdict;
  Ref<Text> AnswerResult, TimeVal;
  /// and the developer the rest.
  Ref<Text> ResultVal, YardVal, CurrentDown, CurrentHalf, RemainingTime;
  Ref<Dropdown> DefaultEventDropDown;
  Ref<Object> PuntChoicePanel;

 private:
  void OnCreate() override { Instance = this; }
  void Reward(float milliseconds, EnumData::typesOfDifficulty level);
  void Suffer(Mishap mishap);
  void SetOutcome(EnumData::EventState outcome, const char* words, const char* notice = nullptr);
  Routine onEventSelectedResult();
};

}  // namespace tevra
