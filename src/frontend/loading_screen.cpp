/*
 * Handles the menu's ways into play: a quick match, a saved match, and a new or continued season.
 * Each records its mode in ApplicationManager, and the two kinds of match also set the level in
 * GameModes, before the screen changes. The season button first clears and refetches the season's
 * data, then either starts a new season or opens a dialog that leads to startNewSeasonMode or
 * continueSavedSeasonMode. At the start it also reports a damaged store and checks that there are
 * enough teams for a quick match.
 */
#include "frontend/loading_screen.h"

#include <array>

#include "frame/application_manager.h"
#include "frame/data_registry.h"
#include "frame/game_modes.h"
#include "frame/save_manager.h"
#include "frame/settings_keys.h"
#include "frontend/main_canvas.h"
#include "frontend/settings_screen.h"
#include "frontend/team_pictures.h"
#include "frontend/ui_manager.h"
#include "platform/storage/settings_store.h"
#include "season/screens/play_off_panel.h"
#include "season/screens/season_mode_screen.h"
#include "season/screens/season_schedule_screen.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

using Level = EnumData::typesOfDifficulty;
using Mode = ApplicationManager::GameModeEnum;
using Panel = UIData::nameOfScreens;

// The user has the last team, and never meets the first.
constexpr size_t kLeastRookieTeams = 3;

const GameVariableData::TevraTeams& Teams() {
  return ClassReferencesData::instance->gameVariableData().teamData;
}

void SetScreen(const char* screen) { UIManager::instance->scrnBhvrScript->SetScreen(screen); }

void SetPanel(Panel panel, bool shown) {
  UIManager::instance->SetScreenStatus(UIManager::instance->Panel(panel), shown);
}

/// A saved match that belongs to a season that is not there.
bool HasMatchOfLostSeason() {
  // The answer depends on isSavedSeasonGameAvailable, so the saved season must have been fetched
  // before this is asked.
  return !ApplicationManager::instance->isSavedSeasonGameAvailable &&
         Prefs().HasKey(StringConstants::PlayerSavedDataPP) &&
         Prefs().HasKey(StringConstants::SavedMatchOfSeasonPP);
}

int DrawOpponentRow(int rows) {
  // Row 0 is outside the draw, and the last row, the user's own, is drawn again. With three rows,
  // row 1 is the one valid opponent.
  int row = RandomInt(1, rows);
  while (row == rows - 1) row = RandomInt(1, rows);
  return row;
}

void OpenRunningSeason() {
  // The play-offs open the standings page with the team table hidden; any other week opens the
  // schedule.
  if (!SeasonModeManager::instance->matchIsPlayOff) return SetScreen(ScreenNames::kSchedule);
  SetPanel(Panel::StandingPageScreen, true);
  SetScreen(ScreenNames::kStandings);
  SetPanel(Panel::TeamStandingScreen, false);
}

/// Quarters after the fourth are overtime.
std::string QuarterName(int quarter) {
  constexpr std::array<const char*, 4> kQuarters = {"1st", "2nd", "3rd", "4th"};
  // 1 gives "1st quarter" and 5 gives "Overtime", as does 0. The range test also keeps at() from
  // throwing.
  return quarter >= 1 && quarter <= 4 ? fmt::format("{} quarter", kQuarters.at(quarter - 1)) : "Overtime";
}

/// Which of the things a player would miss a damaged store still gave, in his words.
std::string DescribeWhatWasKept(const std::vector<std::string>& kept) {
  namespace Key = StringConstants;
  // A thing counts as kept when at least one of its keys was. Entries with a single key leave the
  // second pointer null.
  const std::pair<std::array<const char*, 2>, const char*> kThings[] = {
      {{Key::SesonModeSaveGamePP}, "your saved season"},
      {{Key::PlayerSavedDataPP}, "your saved match"},
      {{Key::IsUserRegesterd, Key::RegesterdUserName}, "your login"},
      {{Key::SoundPP, Key::MusicPP}, "your sound and music settings"}};
  std::vector<std::string> found;
  for (const auto& [keys, thing] : kThings) {
    // The null test has to come first, because a string must not be compared with a null pointer.
    const auto is_kept = [&](const char* key) { return key && std::ranges::count(kept, key) > 0; };
    if (std::ranges::any_of(keys, is_kept)) found.emplace_back(thing);
  }
  if (found.empty()) return "None of them could be read, so the game starts afresh.";
  // The last thing is held back to follow the "and": three read "a, b and c", and a single one
  // stands alone.
  std::string things = found.back();
  if (found.size() > 1) {
    found.pop_back();
    things = fmt::format("{} and {}", fmt::join(found, ", "), things);
  }
  return fmt::format("The game kept {}; the rest is lost.", things);
}

void TellOfDamagedStore() {
  const std::optional damage = Prefs().TakeDamageFoundAtStart();
  if (!damage) return;
  SettingsScreen::_instance->ShowPopup(
      fmt::format("Your saved games and settings were damaged. {}", DescribeWhatWasKept(damage->kept)));
}

}  // namespace

void LoadingScreen::OnStart() {
  TellOfDamagedStore();
  const size_t teams = Teams().tevraRookieTeam.size();
  if (teams >= kLeastRookieTeams) return;
  LogError("Quick Game is disabled: it needs {} Rookie teams, and there are {}", kLeastRookieTeams, teams);
  // Below three teams DrawOpponentRow has no valid row to return, so the quick match must not be
  // started.
  QuickGameButton->interactable = false;
}

void LoadingScreen::RefreshLoadGameButton() {
  const std::optional<GameData>& saved = ApplicationManager::instance->SavedData;
  // Both are needed: the match held in memory and its key in the store. The return below then
  // keeps an empty SavedData from being read.
  LoadGameButton->interactable = saved && Prefs().HasKey(StringConstants::PlayerSavedDataPP);
  LoadGameBoard->SetActive(LoadGameButton->interactable);
  if (!LoadGameButton->interactable) {
    LoadGameCaption->text = "No saved game";
    return;
  }
  // The pictures are looked up at the level the match was saved at, whatever level is selected
  // now.
  const auto logo = [&](const std::string& team) {
    return FindTeamPictures(Teams(), team, saved->CurrentGameDifficulty, false).logo;
  };
  LoadGameUserLogo->SetPicture(logo(saved->PlayerTeamName));
  LoadGameOpponentLogo->SetPicture(logo(saved->AITeamName));
  LoadGameScore->text = fmt::format("{} - {}", saved->PlayerScore, saved->AIScore);
  LoadGameCaption->text =
      fmt::format("{} against\n{}", QuarterName(saved->CurrentQuarter), saved->AITeamName);
}

void LoadingScreen::startQuickModeProcess() {
  ApplicationManager& application = *ApplicationManager::instance;
  application.GameMode = Mode::QuickGame;
  GameModes::Instance().SelectedDiffcultyLevel = Level::Rookie;
  const auto& teams = Teams().tevraRookieTeam;
  application.oppTeamQmode = teams.at(DrawOpponentRow(static_cast<int>(teams.size()))).nameOfTeam;
  application.plTeamQmode = teams.back().nameOfTeam;
  application.IsAtHomeQMode = RandomInt(1, 10) > 5;
  // The versus screen is filled before it is shown.
  UIManager::instance->setUpVsScreen(application.plTeamQmode, application.oppTeamQmode,
                                     static_cast<int>(Level::Rookie), application.IsAtHomeQMode);
  SetScreen(ScreenNames::kVersus);
}

void LoadingScreen::OnLoadButtonClick() {
  // Throws if no match is held. RefreshLoadGameButton disables the button in that case, so it must
  // have run since SavedData last changed.
  const GameData& saved = ApplicationManager::instance->SavedData.value();
  ApplicationManager::instance->GameMode = Mode::SavedGame;
  // The saved number serves both as the level and as the value of the season's level selector, so
  // the two must keep the same order.
  GameModes::Instance().SelectedDiffcultyLevel = static_cast<Level>(saved.CurrentGameDifficulty);
  SeasonModeScreen::instance->playModeSelection->value = saved.CurrentGameDifficulty;
  UIManager::instance->setUpVsScreen(saved.PlayerTeamName, saved.AITeamName, saved.CurrentGameDifficulty,
                                     saved.isPlayerHome);
  SetScreen(ScreenNames::kVersus);
}

void LoadingScreen::onSeasonModeClicked() {
  LogInfo("<color=blue> On season mode clicked </color>");
  // Clearing comes before the fetch; the other way round it could wipe what had just been read.
  SeasonModeManager::instance->clearAllData();
  ApplicationManager::instance->FetchSaveSeasonData();
  if (ApplicationManager::instance->isSavedSeasonGameAvailable) {
    LogInfo("<color=blue> On isSavedSeasonGameAvailable clicked </color>");
    const bool fits = SeasonModeManager::instance->SavedSeasonFits();
    PopUpText->text =
        fits ? "A Season Game is Already in Progress."
             : "Your saved season no longer fits the teams of this version and cannot be continued.";
    // A season that no longer fits can be replaced but not continued, so the dialog opens without
    // its Continue button.
    continueSeasonButton->SetActive(fits);
    seasonModeDialog->SetActive(true);
    return;
  }
  LogInfo("<color=blue> On else clicked </color>");
  ApplicationManager& application = *ApplicationManager::instance;
  // The exchange reads the flag and lowers it, so a season put aside is announced once. It stands
  // first so that it runs even when a leftover match would open the dialog anyway. That match
  // keeps opening the dialog on later clicks until it is deleted.
  if (std::exchange(application.isSavedSeasonSetAside, false) || HasMatchOfLostSeason()) {
    PopUpText->text = HasMatchOfLostSeason()
                          ? "Your saved season could not be read and has been put aside. The match you saved "
                            "in it goes when a new season starts."
                          : "Your saved season could not be read and has been put aside.";
    continueSeasonButton->SetActive(false);
    seasonModeDialog->SetActive(true);
    return;
  }
  startNewSeasonMode();
}

// Reached from the dialog as well as directly, so it closes the dialog in either case.
void LoadingScreen::startNewSeasonMode() {
  seasonModeDialog->SetActive(false);
  const UIManager& ui = *UIManager::instance;
  for (const auto* brackets :
       {&ui.plyOffUiManagerRookie, &ui.plyOffUiManagerCollegiate, &ui.plyOffUiManagerAllPro}) {
    // The brackets of all three levels are hidden, since an earlier season may have been played at
    // another level than the new one.
    for (const Ref<PlayOffUIManager>& bracket : *brackets) bracket->object().SetActive(false);
  }
  team_standing_parent->SetActive(true);
  SetPanel(Panel::StandingPageScreen, false);
  SetPanel(Panel::TeamStandingScreen, true);
  // A match that a season left behind has no season to go back to, and goes with it. Any other saved match is
  // the user's to resume, and a new season is no reason to throw it away.
  if (HasMatchOfLostSeason()) {
    SaveDataManager::_Inst->DeleteSeasonModeSavedGame(SaveDataManager::SavedGameDeletion());
  } else {
    SaveDataManager::_Inst->DeleteSeasonModeSavedGame();
  }
  // The store has just changed, so the saved season's state is read again before anything relies
  // on it.
  ApplicationManager::instance->FetchSaveSeasonData();
  // Here the clear follows the fetch, so that no season data in the manager carries over into the
  // new season.
  SeasonModeManager::instance->clearAllData();
  ApplicationManager::instance->GameMode = Mode::SeasonMode;
  SetScreen(ScreenNames::kSeasonSetUp);
}

void LoadingScreen::continueSavedSeasonMode() {
  seasonModeDialog->SetActive(false);
  OnSeasonModeSelect();
}

void LoadingScreen::OnSeasonModeSelect() {
  ApplicationManager::instance->GameMode = Mode::SeasonMode;
  const bool saved = ApplicationManager::instance->isSavedSeasonGameAvailable;
  LogInfo("<color=green>ApplicationManager.instance.GameMode = SeasonMode</color>");
  LogInfo("<color=green>isSavedSeasonGameAvailable{}</color>", saved ? "True" : "False");
  // Dressed first, so that a season which is rebuilt can put its own team's uniform on him.
  MainCanvasScript& model = *MainCanvasScript::instance;
  model.AssignDefaultDress();
  // Week 1 can mean a season saved in its first week or none begun, and the saved flag tells these
  // apart. Any later week is a running season, whether or not it was saved.
  if (SeasonModeManager::instance->currWeek != 1) {
    OpenRunningSeason();
  } else if (saved) {
    LogInfo("<color=green>isSavedSeasonGameAvailable</color>");
    // The schedule is generated before the screen that shows it is refreshed.
    UIManager::instance->SGcallGenerateSchedule();
    UIManager::instance->seasonScheduleScript->Refresh();
  } else {
    LogInfo("<color=blue>No SAVED GAME</color>");
    SetScreen(ScreenNames::kSeasonSetUp);
  }
  // The figure is placed whichever branch ran, and is then hidden unless the season screen shows
  // its default image.
  model.Place(model.defaultUIModelPosition, model.defaultUIModelRotation);
  if (!SeasonModeScreen::instance->ShowsDefaultImage()) model.EnabDisabThreeDModel(false);
  LogInfo("Season Mode Selected");
}

// Takes the first row with this name at the given level. The flipped helmet is used for the home
// side if the row has one, and the plain helmet otherwise. An unknown name gives an empty string.
std::string LoadingScreen::getHelmetFromTeamName(const std::string& teamName, int gameMode, bool isHome) {
  for (const GameVariableData::TeamRow* row : RowsOfLevel(Teams(), gameMode)) {
    if (row->nameOfTeam != teamName) continue;
    return isHome && !row->flipHelmetSprite.empty() ? row->flipHelmetSprite : row->helmetSprite;
  }
  return {};
}

void GameModeSelectionScreen::OnSeasonButtonClick() {
  // Sets the choice in GameModes alone; ApplicationManager's GameMode is a separate value, which
  // LoadingScreen sets.
  GameModes::Instance().SelectedGameMode = EnumData::typesOfGameModes::SeasonMode;
}

}  // namespace tevra
