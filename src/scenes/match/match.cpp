/*
 * Puts the match scene together and registers it under two names, along with the templates for
 * play items and answer buttons. BuildMatchScene works from the bottom up: the shared data and
 * save objects come first, then one engine object that carries the match's components, then the
 * screens, and the field last. The screens take references to those components, so the components
 * have to exist before BuildScreens runs.
 */
#include "scenes/match/match.h"

#include "frame/data_registry.h"
#include "frame/save_manager.h"
#include "frame/template_paths.h"
#include "match/match_clocks.h"
#include "match/play_caller.h"
#include "match/question/answer_clock.h"
#include "match/question/coverage_question.h"
#include "match/question/outcome_calculator.h"
#include "scenes/field/field.h"
#include "scenes/match/screens.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

constexpr int kMatchSceneIndex = 2;

void BuildScreens(GameController& match, PlayManger& caller, const QuestionParts& parts) {
  Object& canvas = AddCanvas("PlayCanvas", kPlayLayer);
  BuildPlayOverlays(canvas, match);
  BuildPlayPicker(canvas, match, caller);
  BuildQuestion(canvas, match, parts);
  BuildKickOffers(canvas, match, parts.outcome);
  BuildScoreBar(match);
  BuildGameCast(match);
  // Hangs its canvas from match.GameCastScreen, so that has to be set before this call.
  BuildPauseMenu(match);
  BuildBreakScreens(match);
  BuildCoinToss(match);
  BuildMatchDeveloperPanel(match, caller, parts);
}

void BuildMatchScene() {
  Object::Create("ClassReferencesData").Add<ClassReferencesData>();
  Object::Create("SaveDataManager").Add<SaveDataManager>();
  BuildMatchAudio();

  Object& engine = Object::Create("Match");
  GameController& match = engine.Add<GameController>();
  // For a match that is opened without the menu.
  match.PlayerTeamName = "KNIGHTS HIGH";
  match.AI_TeamName = "MUSTANGS HIGH";
  engine.Add<TimerManager>();
  PlayManger& caller = engine.Add<PlayManger>();
  // The braces fill QuestionParts in member order and are evaluated left to right, so the
  // components are added as question, clock, outcome.
  BuildScreens(match, caller,
               {engine.Add<QuestionAnswerManager>(), engine.Add<LogicTimerManagement>(),
                engine.Add<PositiveNegativeEventCalculator>()});
  BuildField(match);
}

}  // namespace

void RegisterMatch() {
  // Both names share one index and one builder, so either of them leads to the same scene.
  for (const char* name : {GameController::kSceneName, "Game"}) {
    Service<Scenes>().Register(name, kMatchSceneIndex, BuildMatchScene);
  }
  Service<Templates>().Register(StringConstants::GAMEPLAY_PLAY_PREFAB_PATH, BuildPlayItem);
  Service<Templates>().Register(StringConstants::OPTION_PREFAB_PATH, BuildAnswerButton);
}

}  // namespace tevra
