// Drawing the standings.
#include <algorithm>

#include "frame/template_paths.h"
#include "frontend/ui_manager.h"
#include "season/screens/season_rows.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

void AddTeamRow(Object& table, const Team& team) {
  AppendRow<CurrentStandingElement>(StringConstants::TEAM_STANDINGS_ELEMENT_PATH, table)
      .setElementProps(team.tName, std::to_string(team.win), std::to_string(team.lost));
}

// The scores come from the teams and not from the match, so they are right only until either team
// plays again.
void AddGameRow(Object& list, const Team& a, const Team& b) {
  AppendRow<WeekMatchElement>(StringConstants::WEEK_MATCH_ELEMENT_PATH, list)
      .setMatchElementProps(a.tName, b.tName, std::to_string(a.currMatchScore),
                            std::to_string(b.currMatchScore));
}

}  // namespace

// Shows the week before `currWeek`: with `currWeek` at 4, the games of week 3. In week 1 nothing
// has been played, and the page and the record stay as they are.
void SeasonModeManager::updateHighSchoolStandingString() {
  if (currWeek == 1) return;
  const int week = currWeek - 1;
  Object& page = *UIManager::instance->districtContainer;
  page.DestroyChildren();
  for (const Division& division : Standings(ModeTeamNameMap)) {
    auto& block = AppendRow<DivisionStandingElement>(StringConstants::DIVISION_STANDINGS_ELEMENT_PATH, page);
    block.heading->text = division.name;
    block.WeekNumGamesText->text = fmt::format("Week {} Games", week);
    for (const TeamPtr& team : division.teams) AddTeamRow(*block.teamsStandingContainer, *team);
    for (const auto& match : MatchWeekMap.at(week)) {
      const Team& a = ModeTeamNameMap.at(match->teamA);
      const Team& b = ModeTeamNameMap.at(match->teamB);
      // A game between two divisions is listed in both blocks.
      if (a.div == division.name || b.div == division.name) AddGameRow(*block.teamsMatchContainer, a, b);
    }
  }
  // The record takes pointers to the teams, so wins booked later reach it without another call.
  Record().modeMapTeamsData = ModeTeamNameMap.teams();
}

void SeasonModeManager::SGupdateHighSchoolStandingString() {
  if (currWeek != 1) UIManager::instance->districtContainer->DestroyChildren();
}

// Sorts upwards, so the most wins come last. The text is compared as a number, because "10" would
// sort before "9". A text that is no number makes `stoi` throw.
bool SeasonModeManager::bubbleSort(std::vector<Ref<Object>>& list) {
  std::ranges::stable_sort(list, {}, [](const Ref<Object>& row) {
    return std::stoi(row->Get<CurrentStandingElement>()->win->text);
  });
  SortedChildList = list;
  return true;
}

}  // namespace tevra
