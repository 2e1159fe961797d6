// What the menu shows of the play-offs.
#include <array>

#include "frontend/main_canvas.h"
#include "season/screens/menu_calls.h"
#include "season/screens/play_off_panel.h"
#include "season/screens/standings_page.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

using Panel = UIData::nameOfScreens;

constexpr std::array kStagePanels{Panel::PlayOffSet1Screen, Panel::PlayOffSet2Screen,
                                  Panel::PlayOffSet3Screen, Panel::PlayOffSet4Screen};
constexpr std::array kNameSetters{&UIManager::callPlayOffNameSetter, &UIManager::callSecondPlayOffNameSetter,
                                  &UIManager::callThirdPlayOffNameSetter,
                                  &UIManager::callFourthPlayOffNameSetter};

/// The user plays a play-off game at home four times in nine.
constexpr int kChances = 9;
constexpr int kChancesAway = 5;

Panel PanelOf(SeasonLevel level, int stage) {
  const bool wild_cards = level == SeasonLevel::AllPro && stage == kFirstStage;
  return wild_cards ? Panel::PlayOffAllProScreen : kStagePanels.at(stage - kFirstStage);
}

}  // namespace

void SeasonModeManager::enablePlayOffScreens(bool showEligibleScreen) {
  StandingsPage::instance->ShowPlayOffs(true);
  if (showEligibleScreen) UIManager::instance->showHideEligiblePlayOffScreen(true);
  MainCanvasScript::instance->EnabDisabThreeDModel(false);
  ShowScreen(ScreenNames::kStandings);
  if (playOffMatchCnt == kBeforePlayOffs) ShowStage(kFirstStage);
}

/// Shows the stage's heading and its panel alone, and has the panel fill the other half of the bracket.
void SeasonModeManager::ShowStage(int stage) {
  UIManager& ui = *UIManager::instance;
  ui.playOffHeadingText->text = playOffHeadingData.Heading(Level(), stage);
  ShowPanel(Panel::PlayOffAllProScreen, false);
  for (const Panel panel : kStagePanels) ShowPanel(panel, false);

  const Panel panel = PanelOf(Level(), stage);
  ShowPanel(panel, true);
  if (Level() == SeasonLevel::AllPro) return;
  ui.Panel(panel)->Get<PlayOffUIManager>()->SetRightNamesOnRookieOrCollegiate(stage - kFirstStage,
                                                                              static_cast<int>(Level()));
}

void SeasonModeManager::WriteBracketNames(int stage) {
  const auto setter = kNameSetters.at(stage - kFirstStage);
  for (int number = 1; number <= PlayoffTeamNumList.size(); ++number) {
    (*UIManager::instance.*setter)(number - 1, PlayoffTeamNumList.at(number).tName);
  }
}

/// Announces the title or the defeat, over the bracket of the last stage that was reached.
void SeasonModeManager::ShowEnding() {
  const int stage = std::min(playOffMatchCnt, kFinalStage);
  ShowStage(stage);
  WriteBracketNames(stage);
  UIManager& ui = *UIManager::instance;
  ui.showHideEligiblePlayOffScreen(false);
  if (Record().hasLostPlayOff) {
    ui.showGameOverScreen();
  } else {
    ui.showWinGameScreen();
  }
}

void SeasonModeManager::setHelmetsOnVsScreenPlayOff() {
  isAtMyHome = RandomInt(1, kChances + 1) > kChancesAway;
  UIManager::instance->setUpVsScreen(plTeam, oppTeam, static_cast<int>(Level()), isAtMyHome);
}

}  // namespace tevra
