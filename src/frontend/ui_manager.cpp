/*
 * Joins the menu to the season and the match. On being enabled it looks at SeasonModeManager and
 * the game mode to choose the screen to return to, and later it passes bracket names, schedule
 * requests and the season's end on to the objects that handle them.
 */
#include "frontend/ui_manager.h"

#include "frame/application_manager.h"
#include "frame/game_modes.h"
#include "frame/save_manager.h"
#include "frontend/main_canvas.h"
#include "season/screens/play_off_panel.h"
#include "season/screens/season_schedule_screen.h"
#include "season/season_mode_manager.h"

namespace tevra {

using Level = EnumData::typesOfDifficulty;

void UIManager::OnEnable() {
  using enum ApplicationManager::GameModeEnum;
  SeasonModeManager& season = *SeasonModeManager::instance;
  const auto mode = ApplicationManager::instance->GameMode;
  // With no game started neither branch runs, and the choice is left to the switcher's start
  // screen.
  if (season.isGameStarted && mode == SeasonMode) {
    LogInfo("Season Mode Game Is Already playing!True");
    scrnBhvrScript->SetScreen(ScreenNames::kSchedule);
    MainCanvasScript::instance->EnabDisabThreeDModel(false);
  } else if (season.isGameStarted && mode == QuickGame) {
    scrnBhvrScript->SetScreen(ScreenNames::kModeSelection);
    LogInfo("<color=green> on enable ui manager</color>");
  }
  // Set in every case, whether or not a screen was asked for.
  season.MainMenuLoaded = true;
}

void UIManager::SetScreenStatus(Ref<Object> screenName, bool isEnable) {
  LogInfo("<color=purple>{}</color>", screenName->name);
  screenName->SetActive(isEnable);
}

// The level picks the list and the stage the bracket within it, counted from 0. A stage the list
// does not hold makes at() throw.
void UIManager::WriteBracketName(size_t stage, int pos, const std::string& name) {
  switch (GameModes::Instance().SelectedDiffcultyLevel) {
    case Level::Rookie: return plyOffUiManagerRookie.at(stage)->setPlayOffCompetitorName(pos, name);
    case Level::Collegiate: return plyOffUiManagerCollegiate.at(stage)->setPlayOffCompetitorName(pos, name);
    case Level::AllPro: return plyOffUiManagerAllPro.at(stage)->setPlayOffCompetitorName(pos, name);
  }
}

void UIManager::callFifthPlayOffNameSetter(int pos, const std::string& compName) {
  // Stage 4 is the fifth; at the other levels the call is ignored.
  if (GameModes::Instance().SelectedDiffcultyLevel == Level::AllPro) WriteBracketName(4, pos, compName);
}

void UIManager::callGenerateSchedule() { seasonScheduleScript->GenerateMatchSchedule(); }

void UIManager::SGcallGenerateSchedule() { seasonScheduleScript->SGgenerateMatchSchedule(); }

void UIManager::callResetSeasonMode() { SeasonModeManager::instance->resetSeasonMode(); }

void UIManager::onSeasonModeEnded() {
  // The saved season goes as well as the running one, so a finished season is not offered for
  // continuing.
  SaveDataManager::_Inst->DeleteSeasonModeSavedGame();
  callResetSeasonMode();
}

}  // namespace tevra
