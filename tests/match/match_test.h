#pragma once

#include "driver/match_player.h"
#include "match/game_controller.h"
#include "match/match_clocks.h"
#include "match/match_context.h"
#include "match/question/coverage_question.h"
#include "match/question/outcome_calculator.h"
#include "support/game_test.h"

namespace tevra {

/// Stands in for the season controller, and keeps the results that it is given.
class SeasonRecorder : public SeasonPort {
 public:
  SeasonMatchState* State() override { return &state; }
  void GameEnd(int user, int opponent, bool /*realMatch*/) override { results.emplace_back(user, opponent); }

  SeasonMatchState state{.currWeek = 4};
  std::vector<std::pair<int, int>> results;
};

/// The match scene, played by taps. A test sets the situation up directly where playing to it would take
/// long.
class MatchTest : public GameTest {
 protected:
  static GameController& Match() { return *GameController::Instance; }
  static TimerManager& Clocks() { return *TimerManager::instance; }

  /// As far as the first play picker.
  void KickOff() {
    Start(GameController::kSceneName);
    ReachPicker();
  }
  /// Opens the match as the menu would. SavedGame resumes what is stored.
  void Enter(GameModeEnum mode, EnumData::typesOfDifficulty level = EnumData::typesOfDifficulty::Rookie) {
    Start(GameController::kSceneName);
    Plug<SeasonPort>(std::make_unique<SeasonRecorder>());
    ApplicationManager& application = Object::Create("Application").Add<ApplicationManager>();
    application.GameMode = mode;
    GameModes::Instance().SelectedDiffcultyLevel = level;
    const auto teams = MatchTables().teamData.OfLevel(level);
    application.plTeamQmode = Season().state.plTeam = teams.at(0)->nameOfTeam;
    application.oppTeamQmode = Season().state.oppTeam = teams.at(1)->nameOfTeam;
    Service<Scenes>().Load(GameController::kSceneName);
    Step(0.1);
  }
  static SeasonRecorder& Season() { return static_cast<SeasonRecorder&>(Port<SeasonPort>()); }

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
  static void LeaveSeconds(int seconds) {
    Clocks().matchCountdownTimer = Clocks().totalTimeInSeconds - seconds;
  }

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
  /// A completed pass that is carried into the end zone.
  void ScoreTouchdown() {
    ReachQuestion();
    AnswerFor(EventState::Complete);
    CarryBallTo(52);
  }
  void CarryBallTo(float z) {
    WaitUntil([] { return *GameController::IsBallCaught; });
    Port<FieldPort>().UnparentBall();
    Port<FieldPort>().SetBallPos({0, 1, z});
    WaitForReport();
  }
  void Continue() {
    Tap("Continue", 40);
    Step(0.3);
  }
};

}  // namespace tevra
