#pragma once

#include "driver/match_player.h"
#include "match/game_controller.h"
#include "match/match_clocks.h"
#include "match/match_context.h"
#include "match/question/coverage_question.h"
#include "match/question/outcome_calculator.h"
#include "support/game_test.h"

namespace tevra {

/// The match scene, played by taps. A test sets the situation up directly where playing to it would take long.
class MatchTest : public GameTest {
 protected:
  static GameController& Match() { return *GameController::Instance; }
  static TimerManager& Clocks() { return *TimerManager::instance; }

  /// As far as the first play picker.
  void KickOff() {
    Start(GameController::kSceneName);
    ReachPicker();
  }
  void ReachPicker() {
    Tap("Skip Intro");
    WaitForControl("3 Step", 30);
  }

  /// Puts the next snap there, with that far to go.
  static void Situate(int down, int yards_to_go, int yard_line) {
    Match().CurrentYardLine = Match().previousYardLine = yard_line;
    Match().YardsValueToBeCovered = yard_line + yards_to_go;
    Match().YardvalOnFirstDown = yard_line + yards_to_go - 10;
    Match().CurrentDown = down;
    Match().SetBallPos();
    Match().SetScoreBarValues();
  }
  static void LeaveSeconds(int seconds) { Clocks().matchCountdownTimer = Clocks().totalTimeInSeconds - seconds; }

  void LineUp() {
    Tap("3 Step");
    Tap("STICK");
    Tap("PlayItem");
    WaitFor("Swipe up");
  }
  void SwipeUp() { Drag({640, 560}, {640, 240}); }
  void ReachQuestion() {
    LineUp();
    SwipeUp();
    WaitFor("What is the Coverage ?");
    Step(0.3);
  }
  /// Complete takes the right answer; any other outcome a wrong one.
  void AnswerFor(EventState outcome) {
    PositiveNegativeEventCalculator::Instance->DefaultState = outcome;
    const QuestionData question = QuestionAnswerManager::Instance->CurrentQuesData;
    Tap(*std::ranges::find_if(question.AllOptions, [&](const std::string& option) {
      return (option == question.CorrentAnswer) == (outcome == EventState::Complete);
    }));
  }
  void WaitForReport() { WaitForControl("Continue", 40); }
  void RunPlay(EventState outcome) {
    ReachQuestion();
    AnswerFor(outcome);
    WaitForReport();
  }
  void Continue() {
    Tap("Continue", 40);
    Step(0.3);
  }
};

}  // namespace tevra
