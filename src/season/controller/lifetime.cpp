// The controller's creation, its league, and forgetting a season.
#include "frame/application_manager.h"
#include "frame/data_registry.h"
#include "frame/scene_names.h"
#include "season/screens/menu_calls.h"
#include "season/screens/season_mode_screen.h"
#include "season/season_mode_manager.h"
#include "season/season_templates.h"

namespace tevra {

// Both teams are fresh records holding a name and a division only, so nothing done to them reaches
// the league's teams.
SeasonModeManager::PlayOffTeams::PlayOffTeams(const std::string& dist1, const std::string& name1,
                                              const std::string& dist2, const std::string& name2)
    : first(std::make_shared<Team>(Team{.tName = name1, .div = dist1})),
      second(std::make_shared<Team>(Team{.tName = name2, .div = dist2})) {}

// Asks the mode screen anew at each call, so a changed selection changes the level at once for a
// season already in memory.
SeasonLevel SeasonModeManager::Level() { return SeasonModeScreen::CheckWhichPlayModeIsSelected(); }

// The first controller stays. A later one destroys its own object and returns before it can
// replace `instance` or reset the team.
void SeasonModeManager::OnCreate() {
  if (instance) {
    object().Destroy();
    return;
  }
  instance = this;
  plTeam = kNoTeam;
  playOffHeadingData = SeasonTemplates::Load().playOffHeadingData;
  object().KeepAcrossScenes();
  GetTeamData();
}

Routine SeasonModeManager::StartWaits() {
  co_await EndOfFrame();
  TeamData = ClassReferencesData::instance->gameVariableData().teamData;
}

// Starts from an empty league, because `League::Add` throws on a name it already holds and a
// second call would otherwise fail.
void SeasonModeManager::FillTeamNames() {
  ModeTeamNameMap = {};
  for (const GameVariableData::TeamRow* row : TeamData.value().OfLevel(Level())) {
    ModeTeamNameMap.Add(row->districtInfo, row->nameOfTeam);
  }
  lastWeek = WeeksOf(Level());
  if (Level() == SeasonLevel::Rookie) LogInfo("Filled Team Names of Rookie Mode");
}

// Forgets the season in memory but leaves `Record()` alone. The empty `MatchWeekMap` is what tells
// `GameEndUpdate` and `TakeResultLeftBehind` that there is no season. The game mode goes back to
// the default too, so `ReopenSeasonFor` sets it again afterwards.
void SeasonModeManager::clearAllData() {
  isGameStarted = false;
  currWeek = 1;
  lastWeek = 0;
  plTeam = kNoTeam;
  plTeamLogo.clear();
  oppTeam.clear();
  MatchWeekMap.clear();

  matchIsPlayOff = false;
  isFinalGameDone = false;
  playOffMatchCnt = kBeforePlayOffs;
  playOffLeftTeams.clear();
  playOffLeftLineUp.clear();
  PlayoffTeamNumList = {};

  LogInfo("<color=green> reset season mode</color>");
  ApplicationManager& application = *ApplicationManager::instance;
  application.GameMode = ApplicationManager::GameModeEnum::Default;
  application.plTeamQmode.clear();
  application.oppTeamQmode.clear();
}

void SeasonModeManager::resetSeasonMode() {
  clearAllData();
  if (UIManager::instance) {
    ShowPanel(UIData::nameOfScreens::StandingPageScreen, false);
    ShowScreen(ScreenNames::kModeSelection);
  }
  Service<Scenes>().Load(StringConstants::MAIN_MENU_UI_SCENE);
}

}  // namespace tevra
