/*
 * Switches one page between the division tables and the play-off bracket, and writes the words
 * around them. Refresh tells three states apart, still playing, lost and champion, and fills the
 * notice of that state without opening it. ShowPlayOffs closes the notices before it changes
 * panels, so none stays on top of the new view.
 */
#include "season/screens/standings_page.h"

#include "season/screens/menu_calls.h"
#include "season/screens/season_rows.h"
#include "season/screens/season_schedule_screen.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

using Panel = UIData::nameOfScreens;

std::string RegularRecord(const SeasonModeManager& season) {
  return RecordText(season.league().at(season.plTeam));
}

// Takes the last completed match with the user's points first, such as "23-13". Before the first
// match there is nothing to take, and the text is empty.
std::string LastScore() {
  const auto& results = SeasonModeManager::Record().CompletedMatchDataList;
  return results.empty() ? "" : fmt::format("{}-{}", results.back().scorePlayer, results.back().scoreAI);
}

std::string QualifiedWords(const SeasonModeManager& season) {
  const char* reward = season.playOffMatchCnt == kFirstStage
                           ? "a place in the play-offs. Four more wins bring the title."
                           : "a bye through the first round. Three more wins bring the title.";
  return fmt::format("Your {} season earns you {}", RegularRecord(season), reward);
}

std::string GameOverWords(const SeasonModeManager& season) {
  // A number of 0 means that the team has no place in the bracket and so missed the play-offs.
  // With any other number it got in and was knocked out.
  if (season.bracket().NumberOf(season.plTeam) != 0) {
    return fmt::format("Knocked out {} by {}.", LastScore(), season.oppTeam);
  }
  return fmt::format("You finished {} and missed the play-offs. Only the best two of {} go through.",
                     RegularRecord(season), season.league().at(season.plTeam).div);
}

void Fill(const StandingsPage::Notice& notice, const std::string& team, std::string words) {
  notice.team->Show(team);
  notice.words->text = std::move(words);
}

}  // namespace

void StandingsPage::OpenStandings() {
  ShowPlayOffs(false);
  ShowScreen(ScreenNames::kStandings);
  for (const Ref<CurrentStandingElement>& row :
       UIManager::instance->districtContainer->GetAllBelow<CurrentStandingElement>()) {
    // The user's row is found by the name it shows, so that text must equal plTeam. The list then
    // scrolls to the whole division above the row, not to the row itself.
    if (row->TeamName->text != SeasonModeManager::instance->plTeam) continue;
    row->object().GetAbove<ScrollView>()->ScrollTo(
        row->object().GetAbove<DivisionStandingElement>()->object());
  }
}

void StandingsPage::ShowPlayOffs(bool show) {
  CloseNotices();
  ShowPanel(Panel::StandingPageScreen, true);
  ShowPanel(Panel::TeamStandingScreen, !show);
  ShowPanel(Panel::PlayOffSetsScreen, show);
}

void StandingsPage::Refresh() {
  const SeasonModeManager& season = *SeasonModeManager::instance;
  endSeasonButton->SetActive(season.HasEnded());
  // The end is tested first, because an unfinished season without a loss on record would otherwise
  // be taken for a title.
  if (!season.HasEnded()) {
    statusText->text = "Your game";
    nextGameText->text = NextGameText(season.oppTeam, season.isAtMyHome);
    Fill(qualified, season.plTeam, QualifiedWords(season));
  } else if (SeasonModeManager::Record().hasLostPlayOff) {
    statusText->text = "Season over";
    // A user who never qualified also lands here, and the empty oppTeam tells that case from a
    // lost game.
    nextGameText->text = season.oppTeam.empty() ? "Not qualified" : "Lost " + LastScore();
    Fill(gameOver, season.plTeam, GameOverWords(season));
  } else {
    statusText->text = "Champions";
    nextGameText->text = "Won " + LastScore();
    Fill(champion, season.plTeam, fmt::format("You beat {} {} in the final.", season.oppTeam, LastScore()));
  }
}

// In the play-offs this leaves for mode selection, through the schedule's own back button, instead
// of returning to the weeks.
void StandingsPage::OnBackClicked() {
  if (SeasonModeManager::instance->matchIsPlayOff) {
    UIManager::instance->seasonScheduleScript->OnBackButton();
  } else {
    ShowScreen(ScreenNames::kSchedule);
  }
}

void StandingsPage::CloseNotices() {
  const UIManager& ui = *UIManager::instance;
  for (const Ref<Object>& panel : {ui.eligiblePlayoffScreen, ui.gameOverScreen, ui.gameWinScreen}) {
    panel->SetActive(false);
  }
}

}  // namespace tevra
