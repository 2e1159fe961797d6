// The schedule screen's rows, for a new season and for a saved one.
#include "frame/template_paths.h"
#include "season/screens/menu_calls.h"
#include "season/screens/season_rows.h"
#include "season/screens/season_schedule_screen.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

// A name without a team row gives an empty logo.
std::string LogoOf(const std::string& team) {
  const GameVariableData::TeamRow* row = FindSeasonTeam(team);
  return row ? row->logoSprite : "";
}

// The fields stand in the order date, opponent, place, result, logo. The result starts empty for
// every week, and a bye has no logo either.
WeekLine LineOf(const Fixture& match, const std::string& user, std::string date) {
  if (match.isByeWeek) return {std::move(date), "Bye", "--", "", ""};
  const std::string& opponent = match.OpponentOf(user);
  return {std::move(date), opponent, match.IsHomeOf(user) ? "Home" : "Away", "", LogoOf(opponent)};
}

}  // namespace

void SeasonScheduleScreen::GenerateMatchSchedule() {
  if (SeasonModeManager::Level() == SeasonLevel::Rookie) {
    GenerateRookieMatchSchedule();
    LogInfo("Show Rookie Schedule");
  } else if (SeasonModeManager::Level() == SeasonLevel::Collegiate) {
    GenerateCollegiateMatchSchedule();
    LogInfo("Show Collegiate Schedule");
  } else {
    GenerateAllProMatchSchedule();
    LogInfo("Show Pro Schedule");
  }
  Refresh();
}

// Draws a new season's games, then builds the rows from them. Old games are first cleared from
// both the season and the save, because Rebuild later reads the save's list back and would mix two
// seasons.
void SeasonScheduleScreen::Generate(SeasonLevel level, const MatchMakingData& plan) {
  SeasonModeManager& season = *SeasonModeManager::instance;
  season.ClearWeekMatchMap();
  SeasonModeManager::Record().saveMatchDataList.clear();
  for (const Pairing& game : DrawPairings(plan, season.league().Names(), Engine::Current().random())) {
    season.AddWeekMatch(game.week, game.teamA, game.teamB);
  }
  AddWeeks(level);
  // Weeks count from 1, and at(1) throws without a row for that week, so this has to follow
  // AddWeeks.
  season.scheduleElementsAr.at(1).element->setCurrentMatch();
  season.Save();
}

void SeasonScheduleScreen::SGgenerateMatchSchedule() {
  if (SeasonModeManager::Level() == SeasonLevel::Rookie) {
    LogInfo("Show sv Rookie Schedule");
    SGgenerateRookieMatchSchedule();
  } else if (SeasonModeManager::Level() == SeasonLevel::Collegiate) {
    LogInfo("Show sv Collegiate Schedule");
    SGgenerateCollegiateMatchSchedule();
  } else {
    LogInfo("Show sv Pro Schedule");
    SGgenerateAllProMatchSchedule();
  }
  // A result that a match left on the disk when the game stopped before the season could take it.
  SeasonModeManager::instance->TakeResultLeftBehind();
  // Refreshed last, so that a result taken just above can be shown as well.
  Refresh();
}

void SeasonScheduleScreen::SGgenerateCollegiateMatchSchedule() {
  LogInfo("<color=green> SGgenerateCollegiateMatchSchedule  </color>");
  Rebuild(SeasonLevel::Collegiate);
}

// Restores the games from the save without a draw: pairings and home sides are passed on as
// stored, so a reload keeps the same schedule.
void SeasonScheduleScreen::Rebuild(SeasonLevel level) {
  SeasonModeManager& season = *SeasonModeManager::instance;
  const SeasonModeSaveData& record = SeasonModeManager::Record();
  season.ClearWeekMatchMap();
  for (const auto& game : record.saveMatchDataList) {
    season.SGAddWeekMatch(game.week, game.teamA, game.teamB, game.isAHome);
  }
  AddWeeks(level);
  // During the play-offs the rows are still rebuilt, but the user is not taken to this screen.
  if (!record.matchIsPlayoff) ShowScreen(ScreenNames::kSchedule);
  season.SGmoveToCurrentMatch(record.currWeek);
}

void SeasonScheduleScreen::AddWeeks(SeasonLevel level) {
  SeasonModeManager& season = *SeasonModeManager::instance;
  season.FillPlayerMatches();
  // The season lets go of its rows before the rows themselves are destroyed on the next line.
  season.clearScheduleElementsAr();
  container->DestroyChildren();
  const int year = Date::Today().year;
  for (const auto& [week, match] : season.PlTeamMatchMap) {
    const WeekLine line = LineOf(*match, season.plTeam, MatchDateText(level, year, week));
    if (level == SeasonLevel::AllPro) LogInfo("{}", line.opponent);
    AddRow(week, line);
  }
  season.plTeamLogo = LogoOf(season.plTeam);
}

void SeasonScheduleScreen::AddScheduleElementsToScreen() {
  hideShowTeamPageButton(true);
  container->DestroyChildren();
  // AddRow registers each row with the season again, so the loop runs over the old contents, moved
  // out, rather than over what it is changing. The lines are read after DestroyChildren and must
  // outlive the rows on screen.
  for (const auto& [week, row] : std::exchange(SeasonModeManager::instance->scheduleElementsAr, {})) {
    AddRow(week, *row.line);
  }
  ShowUserTeam();
}

void SeasonScheduleScreen::AddRow(int week, const WeekLine& line) {
  SeasonModeManager& season = *SeasonModeManager::instance;
  auto& row = AppendRow<MatchScheduleElement>(StringConstants::MATCH_SCHEDULE_ELEMENT_PATH, *container);
  // Throws for a week without an entry in PlTeamMatchMap, so the map must be filled before rows
  // are added.
  row.isByeWeek = season.PlTeamMatchMap.at(week)->isByeWeek;
  row.week->text = std::to_string(week);
  row.setDate(line.date);
  row.setOpponent(line.opponent);
  row.setPlace(line.place);
  row.setLogo(line.logo);
  row.setResultText(line.result);
  if (row.isByeWeek) row.setTime("");
  season.AddScheduleElementsAr(week, row);
}

}  // namespace tevra
