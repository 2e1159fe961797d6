/*
 * Shows the user's present week and turns its buttons into the next step of the season. Refresh
 * copies the state of SeasonModeManager into the widgets, so it has to run again after that state
 * changes. A bye week and the developer shortcuts end in Report, which hands a result to the
 * season manager's routine, while a game to be played goes to the versus screen.
 */
#include "season/screens/season_schedule_screen.h"

#include "frame/save_manager.h"
#include "frontend/loading_screen.h"

#include "frontend/screen_navigation.h"
#include "frontend/tutorial.h"
#include "season/screens/menu_calls.h"
#include "season/screens/select_team_screen.h"
#include "season/screens/standings_page.h"
#include "season/season_mode_manager.h"

namespace tevra {
namespace {

// The user's score goes first in Report, so a win is passed as 23, 13 and a loss as 13, 23.
constexpr int kFixedWinningScore = 23;
constexpr int kFixedLosingScore = 13;

}  // namespace

void SeasonScheduleScreen::hideShowTeamPageButton(bool show) {
  if (teamPageBtn) teamPageBtn->object().SetActive(show);
}

void SeasonScheduleScreen::Refresh() {
  const SeasonModeManager& season = *SeasonModeManager::instance;
  const bool resume = !season.HasEnded() && season.HasSavedMatch();
  const bool play = !season.HasEnded() && !resume;
  PlayBallButton_ScheduleScreen->SetActive(play);
  ContinueButton_ScheduleScreen->SetActive(resume);
  for (const Ref<Object>& button : PlayBallButtons_Playoff) button->SetActive(play);
  for (const Ref<Object>& button : ContinueButton_Playoff) button->SetActive(resume);

  hideShowTeamPageButton(season.currWeek != 1);
  ShowUserTeam();
  ShowNextGame();
  if (season.matchIsPlayOff) StandingsPage::instance->Refresh();
}

// plTeam must be a team of the league, because at() throws for a missing key; it cannot still be
// kNoTeam here. SelectTeamScreen must exist as well, since the dressing call writes the stadium
// picture to its instance.
void SeasonScheduleScreen::ShowUserTeam() {
  const SeasonModeManager& season = *SeasonModeManager::instance;
  userBadge->Show(season.plTeam);
  plTeamText->text = season.plTeam;
  plTeamLogo->SetPicture(season.plTeamLogo);
  recordText->text = RecordText(season.league().at(season.plTeam));
  TeamSelectionElement::AssignDressToQBOnClick(season.plTeam);
}

// Refresh calls this in the play-offs too, so PlTeamMatchMap needs an entry for currWeek even
// then.
void SeasonScheduleScreen::ShowNextGame() {
  const SeasonModeManager& season = *SeasonModeManager::instance;
  const Fixture& match = *season.PlTeamMatchMap.at(season.currWeek);
  weekText->text = fmt::format("Week {} of {}", season.currWeek, season.lastWeek);
  nextGameText->text = match.isByeWeek
                           ? "Bye week"
                           : NextGameText(match.OpponentOf(season.plTeam), match.IsHomeOf(season.plTeam));
  PlayBallButton_ScheduleScreen->Get<Button>()->SetLabel(match.isByeWeek ? "Next Week" : "Play Ball");
}

void SeasonScheduleScreen::OnPlayButonClicked() {
  const SeasonModeManager& season = *SeasonModeManager::instance;
  if (season.HasEnded()) return;
  // The play-off test comes first because the bye flag belongs to a regular week. In the play-offs
  // a click opens the versus screen whatever that week's fixture says.
  if (!season.matchIsPlayOff && season.PlTeamMatchMap.at(season.currWeek)->isByeWeek) {
    Report(0, 0, false);
  } else {
    ShowScreen(ScreenNames::kVersus);
  }
}

void SeasonScheduleScreen::OnContinueButtonClicked() { LoadingScreen::instance->OnLoadButtonClick(); }

void SeasonScheduleScreen::OnBackButton() {
  ShowScreen(ScreenNames::kModeSelection);
  Tutorial::_instance->onTutorial();
}

void SeasonScheduleScreen::testTemporaryMethod() { ReportFixedResult(kFixedWinningScore, kFixedLosingScore); }

void SeasonScheduleScreen::testTemporaryMethodLost() {
  ReportFixedResult(kFixedLosingScore, kFixedWinningScore);
}

void SeasonScheduleScreen::ReportFixedResult(int scorePlayer, int scoreAI) {
  // The result stands in for this week's match, and the saved one goes with it.
  Report(scorePlayer, scoreAI, true);
}

void SeasonScheduleScreen::Report(int scorePlayer, int scoreAI, bool realMatch) {
  SeasonModeManager& season = *SeasonModeManager::instance;
  // Both flags are set before the routine starts, so it finds them from its first step. It runs on
  // the season manager, which outlasts the menu scene, and not on this screen.
  season.MainMenuLoaded = true;
  season.isGameStarted = true;
  season.Start(season.GameEndUpdate(scorePlayer, scoreAI, realMatch));
}

void TeamScheduleScreen::OnLetsPlayButtonClick() {
  if (const Ref<ScreenNavigation> navigator = ScreenNavigation::instance()) navigator->ChangeScene();
}

}  // namespace tevra
