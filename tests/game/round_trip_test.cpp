// From a fresh data folder into a match and back, by taps alone.
#include <map>
#include <sstream>

#include "driver/match_player.h"
#include "driver/match_report.h"
#include "frame/application_manager.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace tevra {
namespace {

class RoundTrip : public GameTest {
 protected:
  void EnterMatch(const std::string& mode) {
    Tap(mode);
    Tap("Continue");
    WaitForScene("PlayEditor_Gameplay");
  }
};

TEST_F(RoundTrip, AWholeQuickGameEndsAtTheModeSelection) {
  OpenMenu();
  EnterMatch("Quick Game");
  EXPECT_EQ(MatchReport()["AITeamName"], ApplicationManager::instance->oppTeamQmode);
  MatchPlayer(*game).PlayToEnd();
  WaitForControl("Quick Game", 2);
  Step(1);
  // A match played to its end leaves nothing to load.
  EXPECT_FALSE(CanTap("Load Game"));
  EnterMatch("Quick Game");
  // The second match must not start with the score of the first.
  EXPECT_EQ(MatchReport()["PlayerScore"], 0);

  // Nothing went wrong, so nothing in the log may say that something did.
  Quit();
  std::istringstream log(ReadFile(data_dir.path() / "tevra.log"));
  std::map<char, int> by_level;
  std::string first_error;
  int lines = 0;
  for (std::string line; std::getline(log, line); ++lines) {
    // "2026-01-31 12:00:00.000 E ...": the level's letter stands after the date and the time of day.
    constexpr std::size_t kLevel = 24;
    // Counting from 0, the date takes 0 to 9, a space 10, the time 11 to 22, a space 23 and the
    // level 24. Lines without a space on both sides of it, such as the rest of a longer message,
    // are passed over.
    if (line.size() <= kLevel + 1 || line[kLevel - 1] != ' ' || line[kLevel + 1] != ' ') continue;
    // Counts every level but keeps the text of the first E line alone, for the message below.
    if (++by_level[line[kLevel]] == 1 && line[kLevel] == 'E') first_error = line;
  }
  ASSERT_GT(by_level['I'], 0) << "the log was not read as it is written";
  EXPECT_EQ(by_level['E'] + by_level['C'], 0)
      << "marked as errors, of " << lines << " lines in the log; the first: " << first_error;
}

TEST_F(RoundTrip, ASavedMatchIsResumedAfterARestart) {
  OpenMenu();
  EnterMatch("Quick Game");
  MatchPlayer player(*game);
  ASSERT_TRUE(player.PlayUntil(
      [] { return CanTap("Pause") && CanTap("Continue") && MatchReport()["CurrentQuarter"] == 2; }));
  // Taken before the match is left, to compare with the report after the restart.
  const auto left = MatchReport();
  player.SaveAndLeave();
  WaitForControl("Load Game");
  Key("Escape");
  Tap("Quit");

  OpenMenu();
  // The saved opponent's name has to appear in the menu before the match is loaded.
  WaitFor(left["AITeamName"]);
  EnterMatch("Load Game");
  Step(0.5);
  for (const char* key : {"PlayerTeamName", "AITeamName", "PlayerScore", "AIScore", "CurrentQuarter"}) {
    EXPECT_EQ(MatchReport()[key], left[key]) << key;
  }
  MatchPlayer(*game).PlayToEnd();
  WaitForControl("Quick Game", 2);
  Step(1);
  // Finishing a resumed match must remove the save it came from.
  EXPECT_FALSE(CanTap("Load Game"));
}

}  // namespace
}  // namespace tevra
