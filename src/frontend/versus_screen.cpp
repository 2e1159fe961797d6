/*
 * Runs the screen shown before a match: it plays the helmet animation, starts the match and leads
 * back to the menus. Continue saves the season if one is being played, prepares the season
 * manager, swaps the teams for the loading ball and then reaches LoadGameScene, either directly or
 * once the asset check calls back. Back chooses the next screen from the game mode alone.
 */
#include "frontend/versus_screen.h"

#include "field/stadium/team_bundles.h"
#include "frame/application_manager.h"
#include "frame/save_manager.h"
#include "frontend/main_canvas.h"
#include "frontend/settings_screen.h"
#include "frontend/tutorial.h"
#include "frontend/ui_manager.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

using Mode = ApplicationManager::GameModeEnum;

constexpr int kMatchSceneIndex = 2;
// Indexed by the numeric value of Mode, so the order must follow the enum; at throws for a value
// past the last name.
constexpr std::array kModeNames{"Default", "SeasonMode", "QuickGame", "SavedGame"};

}  // namespace

void VersusScreen::startHelmetAnim() {
  leftAnim->SetTrigger("play");
  rightAnim->SetTrigger("play");
}

void VersusScreen::ShowLoading(bool loading) {
  vsScreenItems->SetActive(!loading);
  football->SetActive(loading);
}

void VersusScreen::OnContinueButtonClick() {
  const ApplicationManager& application = *ApplicationManager::instance;
  // The save comes before the season manager is touched. On failure the teams are still on screen
  // and Continue can be pressed again. Other modes skip the save.
  if (application.GameMode == Mode::SeasonMode &&
      !SaveDataManager::_Inst->SaveSeaonModeGame(application.SeasonModeSavedData)) {
    // The match's result could not be kept either, so the match waits until the season can be saved.
    LogError("The season could not be saved");
    SettingsScreen::_instance->ShowPopup(
        fmt::format("The season could not be saved. {}, and try again.", WhyNotSaved()));
    return;
  }
  SeasonModeManager::instance->EmptyTeamData();
  SeasonModeManager::instance->OnMatchStarting();
  ShowLoading(true);
  LogInfo("{}ApplicationManager.instance.AITeamName", application.AITeamName());
  if (!application.UseDLC) return LoadGameScene();
  AssetBundleDownloadManager& downloader = *AssetBundleDownloadManager::_Inst;
  // Set before CheckForAssets, so a cancel during the check already finds its handler and brings
  // the teams back.
  downloader.on_cancel = Calls(*this, &VersusScreen::ShowLoading, false);
  downloader.CheckForAssets(application.PlayerTeamName(), application.AITeamName(),
                            Calls(*this, &VersusScreen::LoadGameScene));
}

void VersusScreen::LoadGameScene() { Start(LoadAsynchronously(kMatchSceneIndex)); }

Routine VersusScreen::LoadAsynchronously(int index) {
  // The coroutine holds its share of the load across frames, so done stays readable until the loop
  // ends.
  const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadInBackground(index);
  while (!load->done) co_await EndOfFrame();
}

void VersusScreen::OnBackButtonClick() {
  MainCanvasScript::instance->EnabDisabThreeDModel(false);
  const Mode mode = ApplicationManager::instance->GameMode;
  LogInfo("{}", kModeNames.at(static_cast<size_t>(mode)));
  ScreenBehaviour& switcher = *UIManager::instance->scrnBhvrScript;
  if (mode == Mode::QuickGame || mode == Mode::SavedGame) {
    LogInfo("<color=green> versus screen mode</color>");
    switcher.SetScreen(ScreenNames::kModeSelection);
    Tutorial::_instance->onTutorial();
  } else if (mode == Mode::SeasonMode) {
    switcher.SetScreen(SeasonModeManager::instance->matchIsPlayOff ? ScreenNames::kStandings
                                                                   : ScreenNames::kSchedule);
  }
}

}  // namespace tevra
