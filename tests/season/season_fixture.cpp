/*
 * Drives a season through its menus for the tests built on SeasonTest, and checks what must hold
 * between steps. OpenMenu starts the application, ChooseLevel and StartSeason lead to a new
 * season, and ContinueSeason returns to a saved one. PlayWeek and PlayStage then move it on by
 * fixed results, while KickOff and SaveAfterAPlay go through a real match. RestartSeason and
 * ExpectEnding compare text snapshots, so a difference in a team, a result or a displayed slot
 * fails the test.
 */
#include "driver/match_player.h"
#include "frame/scene_names.h"
#include "frontend/ui_manager.h"
#include "match/game_controller.h"
#include "match/match_clocks.h"
#include "platform/json/json.h"
#include "season/screens/play_off_panel.h"
#include "season_test.h"

namespace tevra {
namespace {

/// All that a restart has to bring back.
std::string Snapshot(const SeasonModeManager& season) {
  std::string text = fmt::format("{} against {} in week {}, stage {}\n", season.plTeam, season.oppTeam,
                                 season.currWeek, season.playOffMatchCnt);
  for (const auto& [week, row] : season.scheduleElementsAr) {
    // A result read back has no blanks around its dash.
    std::string result = row.line->result;
    std::erase(result, ' ');
    text +=
        fmt::format("{} {} {} {} {}\n", week, row.line->date, row.line->opponent, row.line->place, result);
  }
  for (const TeamPtr& team : season.league().teams()) {
    text += fmt::format("{} {} {} {} {}\n", team->tName, RecordText(*team), team->pointfor,
                        team->pointagainst, team->winProb);
  }
  for (const TeamPtr& team : season.bracket().teams) text += ToJson(*team);
  for (const std::string& team : season.playOffLeftTeams) text += team;
  // The bracket as it is shown, with both halves.
  for (const Ref<Object>& screen : UIManager::instance->allScreensList) {
    // Entries may be null or carry no bracket, and hidden brackets are passed over because they
    // may show an older state.
    const Ref<PlayOffUIManager> bracket = screen ? screen->Get<PlayOffUIManager>() : nullptr;
    if (!bracket || !screen->IsActiveInScene()) continue;
    text += "\n" + screen->name + ":";
    for (const Ref<Text>& slot : bracket->playOffNamesText) text += " " + slot->text;
  }
  return text;
}

}  // namespace

void SeasonTest::OpenMenu() {
  Start();
  Tap("Start");
}

void SeasonTest::ChooseLevel(const std::string& level) {
  Tap("Season");
  Tap("Level");
  Tap(level);
  // A view has to be picked, as "Next" cannot be tapped before that.
  Tap("Camera view");
  Tap("Press box view");
  Tap("Next");
  Settle();
}

void SeasonTest::StartSeason(const std::string& level, const std::string& team) {
  OpenMenu();
  ChooseLevel(level);
  ScrollTo(team, "Teams");
  Tap(team);
  Tap("Next");
  Settle();
}

void SeasonTest::ContinueSeason() {
  Tap("Season");
  Tap("Continue");
  Settle();
}

void SeasonTest::RestartSeason() {
  const std::string before = Snapshot(Season());
  // With another seed, something drawn afresh after the restart would probably differ from the
  // snapshot, where the same seed could repeat it and hide the loss.
  ++config.seed;
  OpenMenu();
  ContinueSeason();
  EXPECT_EQ(Snapshot(Season()), before);
}

void SeasonTest::KickOff(const std::string& button) {
  constexpr int kShortQuarter = 45;
  Tap(button);
  Settle();
  Tap("Continue");
  // The clock is set after this wait, because it belongs to the match scene.
  WaitForScene("PlayEditor_Gameplay");
  TimerManager::instance->totalTimeInSeconds = kShortQuarter;
  game->Frame();
}

void SeasonTest::SaveAfterAPlay() {
  MatchPlayer player(*game);
  // The pass count rises before the play is over, so the loop below acts on until "3 Step" can be
  // tapped. Only then is the match saved.
  ASSERT_TRUE(player.PlayUntil([] { return GameController::Instance->TotalPassesThrowed > 0; }));
  while (!CanTap("3 Step")) player.Act();
  player.SaveAndLeave();
  WaitForScene(StringConstants::MAIN_MENU_UI_SCENE);
  Settle();
}

// The cross-over takes a set time, and the rest is a margin.
void SeasonTest::Settle() { Step(ScreenBehaviour::kCrossOverSeconds + 0.3); }

void SeasonTest::PlayWeek(bool win) {
  Tap(IsByeWeek() ? "Next Week" : win ? "Win" : "Lose");
  Settle();
}

void SeasonTest::PlayRegularSeason(int losses) {
  // The number of weeks is taken once, before the first tap, so the loop does not depend on what
  // the current week becomes after the last one.
  for (int left = Season().lastWeek - Season().currWeek + 1; left > 0; --left) {
    // A bye short-circuits and uses up no loss. With one loss asked for, the first game tests 1 <=
    // 0 and is lost, the next tests 0 <= 0 and is won.
    PlayWeek(IsByeWeek() || losses-- <= 0);
  }
}

void SeasonTest::PlayStage(bool win) {
  // After a restart or a result a panel may cover the bracket, and its button has to go first.
  if (CanTap("View Bracket")) Tap("View Bracket");
  Tap(win ? "Win" : "Lose");
  Settle();
}

void SeasonTest::ExpectBalancedLeague() {
  int wins_less_losses = 0;
  int points_less_conceded = 0;
  for (const TeamPtr& team : Season().league().teams()) {
    wins_less_losses += team->win - team->lost;
    points_less_conceded += team->pointfor - team->pointagainst;
    // Fixtures the team should have behind it: those before the current week, or the whole
    // schedule once the play-offs have begun.
    const int games = std::ranges::count_if(Record().saveMatchDataList, [&](const auto& game) {
      const bool played = Season().matchIsPlayOff || game.week < Season().currWeek;
      return played && (game.teamA == team->tName || game.teamB == team->tName);
    });
    // Simulated play-off games count too.
    const int extra = team->win + team->lost + team->tie - games;
    // At stage 3 a team may have up to two games beyond its fixtures, and one that missed the
    // play-offs has none. A negative number would mean a result was lost.
    EXPECT_TRUE(extra >= 0 && extra <= std::max(Season().playOffMatchCnt - 1, 0))
        << team->tName << ": " << extra;
  }
  EXPECT_EQ(wins_less_losses, 0);
  EXPECT_EQ(points_less_conceded, 0);
}

void SeasonTest::ExpectEnding(const std::string& words) {
  for (const bool restart : {false, true}) {
    if (restart) RestartSeason();
    WaitFor(words);
    const std::string before = Snapshot(Season());
    // Tries to play on after the end. Whatever these taps hit must leave the season as it was.
    PlayStage(true);
    EXPECT_EQ(Snapshot(Season()), before);
    EXPECT_FALSE(FindControl("Play Ball") || FindControl("Continue")) << DescribeScreen();
    EXPECT_TRUE(CanTap("End Season"));
    ExpectBalancedLeague();
  }
}

}  // namespace tevra
