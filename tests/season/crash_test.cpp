// The game killed at each disk sync of a hand-over between records, in turn, and started again. Each run
// is a copy of this program, under strace, that plays one of the hidden tests below on the data folder
// that the environment names.
#include <csignal>
#include <cstdlib>

#include "account/credential_names.h"
#include "app/application.h"
#include "driver/match_player.h"
#include "frame/application_manager.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "frontend/ui_manager.h"
#include "match/game_controller.h"
#include "platform/storage/credentials.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "season_test.h"
#include "support/child_process.h"

namespace tevra {
namespace {

namespace fs = std::filesystem;

// Set by the parent before it starts a run, and read in the run's set-up.
constexpr char kFolderVariable[] = "TEVRA_CRASH_FOLDER";
// Tells the lines meant for the parent from the test framework's own output.
constexpr char kMark[] = "crash-test: ";
constexpr char kFinished[] = "finished";
/// Far more than any of these hand-overs syncs.
constexpr int kMostSyncs = 200;

// Flushes at once, because a killed process loses what is still in its output buffer. A mark that
// the parent has read therefore proves that the run got that far before it died.
void Mark(const std::string& what) {
  std::printf("%s%s\n", kMark, what.c_str());
  std::fflush(stdout);
}

// The parent side. A test prepares a data folder, keeps it with KeepAsStart and calls
// KillAtEverySync, whose `check` opens the game in this process on the folder that the dead run
// left behind.
class Crashes : public SeasonTest {
 protected:
  struct Run {
    bool finished = false;
    std::vector<std::string> marks;
    bool Marked(std::string_view mark) const { return std::ranges::count(marks, mark) > 0; }
  };

  /// Keeps the data folder as it stands, for every run to start from.
  void KeepAsStart() {
    // The game has to be closed first, so that the folder does not change while it is copied.
    Quit();
    // Copying without an overwrite option fails on files that already exist, so the old copy is
    // removed first.
    fs::remove_all(start_.path());
    fs::copy(data_dir.path(), start_.path(), fs::copy_options::recursive);
  }

  /// Plays the hidden test `Kills.DISABLED_<scenario>` from the kept data folder, killed as it makes its n-th
  /// call of `call`, or not at all for 0. strace counts each call on its own.
  Run RunKilledAt(const std::string& scenario, const std::string& call, int sync) {
    // The previous check left the game open on this folder; it has to let go before the folder is
    // replaced.
    Quit();
    fs::remove_all(data_dir.path());
    fs::copy(start_.path(), data_dir.path(), fs::copy_options::recursive);
    std::vector<std::string> command;
    // For 0 the command starts the program directly, with no strace. Otherwise -f makes strace
    // follow threads and child processes too, and its own output is thrown away to keep it out of
    // the marks.
    if (sync > 0) {
      command = {"strace",
                 "-f",
                 "-qq",
                 "-o",
                 "/dev/null",
                 "-e",
                 "trace=" + call,
                 "-e",
                 fmt::format("inject={}:signal=KILL:when={}", call, sync)};
    }
    // The link is resolved here, in the parent. Passed on unresolved, it would lead strace to its
    // own program.
    for (const std::string& word :
         {fs::read_symlink("/proc/self/exe").string(), std::string("--gtest_also_run_disabled_tests"),
          "--gtest_filter=Kills.DISABLED_" + scenario}) {
      command.push_back(word);
    }
    setenv(kFolderVariable, data_dir.path().c_str(), 1);
    ChildProcess child(command);
    Run run;
    // Reading stops at the first empty line; lines without the prefix are passed over.
    for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine()) {
      if (line.starts_with(kMark)) run.marks.push_back(line.substr(std::strlen(kMark)));
    }
    // Judged by the mark and not by the exit status, because one scenario ends by killing itself
    // and still counts as finished. A scenario that fails a check gives no mark and so counts as
    // unfinished.
    run.finished = run.Marked(kFinished);
    return run;
  }

  /// Kills the scenario at its first sync, its second and so on until a run ends by itself, and after each
  /// kill, and once after a run that nothing killed, restarts the game and hands the run to `check`, which
  /// gives what was lost or nothing. Each call of `calls` is swept on its own. Gives the number of kill
  /// points.
  int KillAtEverySync(const std::string& scenario,
                      const std::function<std::optional<std::string>(const Run&)>& check,
                      const std::vector<std::string>& calls = {"fsync", "fdatasync"}) {
    int lost = 0;
    const auto checked = [&](const Run& run, const std::string& where) {
      if (const std::optional<std::string> loss = check(run)) {
        ADD_FAILURE() << where << ": " << *loss;
        ++lost;
      }
    };
    // A scenario that is broken by itself would look killed at every point and run on to the
    // limit, so it is tried once without a kill.
    const Run whole = RunKilledAt(scenario, "", 0);
    if (!whole.finished) {
      ADD_FAILURE() << scenario << " does not finish even when nothing kills it";
      return 0;
    }
    checked(whole, "not killed");
    int points = 0;
    std::string each;
    for (const std::string& call : calls) {
      const int before = points;
      // Once the number is greater than the calls the scenario makes, nothing kills the run and it
      // finishes. With three such calls, runs 1 to 3 are killed, run 4 ends the sweep, and three
      // points are counted.
      for (int sync = 1;; ++sync) {
        const Run run = RunKilledAt(scenario, call, sync);
        if (run.finished) break;
        if (sync > kMostSyncs) {
          ADD_FAILURE() << "the run never finishes";
          break;
        }
        // The check may change the data as it likes, since the next run starts from a new copy.
        checked(run, fmt::format("killed at {} {}", call, sync));
        ++points;
      }
      // Each entry begins with a space, which the print below skips; `calls` must therefore name
      // at least one call.
      each += fmt::format(" {} {}", call, points - before);
    }
    std::printf("%s: %d kill points (%s), %d lose something\n", scenario.c_str(), points, each.c_str() + 1,
                lost);
    return points;
  }

  // Separate from the data folder, so that no run and no check can change it.
  TempDir start_;
};

/// The bodies that are killed. They run only in a copy of the program.
class Kills : public SeasonTest {
 protected:
  // The data goes into the parent's folder, so it is still there for the check when this process
  // is gone.
  void SetUp() override {
    const char* folder = std::getenv(kFolderVariable);
    if (folder == nullptr) GTEST_SKIP() << "runs only inside a crash test";
    config = ConfigFor({.data_dir = folder, .settings = {{"server", ""}}});
    config.developer = true;
  }
  void TearDown() override {
    // Quitting comes before the mark, so syncs made on the way out are kill points as well. A
    // skipped test also gets here and must not claim to have finished.
    Quit();
    if (!HasFailure() && !IsSkipped()) Mark(kFinished);
  }
};

constexpr char kTeam[] = "OWLS HIGH";
// The score, player first, that the record must hold after the T key has ended a match.
constexpr std::pair kDeveloperResult{10, 17};

TEST_F(Kills, DISABLED_SeasonMatchEnded) {
  OpenMenu();
  ContinueSeason();
  KickOff("Continue");
  Key("T");
  WaitForScene(StringConstants::MAIN_MENU_UI_SCENE);
  Settle();
  // From here on the parent demands the result. A kill before the mark may still leave the match
  // to be played on, and the step after it leaves room for later syncs.
  Mark("recorded");
  Step(1);
}

TEST_F(Kills, DISABLED_SeasonMatchSaved) {
  OpenMenu();
  ContinueSeason();
  // Starts a new match, so its first save is the hand-over under test.
  KickOff("Play Ball");
  SaveAfterAPlay();
  Mark("saved");
  Step(1);
}

TEST_F(Kills, DISABLED_SettingChanged) {
  OpenMenu();
  Tap("Continue");
  Tap("Settings");
  Tap("Sound");
  // This second is the time the game is given to store the change; kills within it are not held
  // against it.
  Step(1);
  Mark("changed");
  Step(3);
}

TEST_F(Kills, DISABLED_UnsavedSeasonMatchEnded) {
  OpenMenu();
  ContinueSeason();
  // Unlike SeasonMatchEnded, this match was never saved: the folder it starts from holds a saved
  // quick game, which has to outlive it.
  KickOff("Play Ball");
  Key("T");
  WaitForScene(StringConstants::MAIN_MENU_UI_SCENE);
  Settle();
  Mark("recorded");
  Step(1);
}

TEST_F(Kills, DISABLED_QuickGameEnded) {
  OpenMenu();
  KickOff("Quick Game");
  Key("T");
  WaitForScene(StringConstants::MAIN_MENU_UI_SCENE);
  Settle();
  Mark("ended");
  Step(1);
}

TEST_F(Kills, DISABLED_ByeWeekPassed) {
  OpenMenu();
  ContinueSeason();
  Tap("Next Week");
  Settle();
  Mark("passed");
  Step(1);
}

/// Stops dead, with no quit, some seconds after the final score is shown.
TEST_F(Kills, DISABLED_KilledOnTheStatistics) {
  OpenMenu();
  ContinueSeason();
  KickOff("Play Ball");
  GameController& match = *GameController::Instance;
  // Jumps to the last quarter with a large lead, so that the match comes to its final score
  // without being played in full.
  match.CurrentQuarter = 4;
  match.PlayerTeamScore = 35;
  MatchPlayer(*game, {.right_answers = 100}).PlayUntil([] { return Sees("END GAME STATS"); });
  // The score goes into the mark because the parent cannot know it beforehand; it compares the
  // recorded result with this text.
  Mark(fmt::format("shown {} {}", match.PlayerTeamScore, match.AI_TeamScore));
  Step(10);
  // Given here because the kill on the next line leaves no chance for TearDown to do it.
  Mark(kFinished);
  std::raise(SIGKILL);
}

TEST_F(Kills, DISABLED_LoggedOut) {
  OpenMenu();
  // The button is switched on by hand, so the scenario does not depend on the menu showing it.
  UIManager::instance->LogOutButton->SetActive(true);
  Tap("Settings");
  Tap("Log Out");
  Tap("Erase and Log Out");
  Step(1);
  Mark("logged out");
  Step(1);
}

TEST_F(Crashes, AResumedSeasonMatchThatEndsLeavesTheMatchOrItsResult) {
  StartSeason("Rookie", kTeam);
  KickOff("Play Ball");
  SaveAfterAPlay();
  KeepAsStart();

  // Exactly one of the two may hold. Neither means that the match is lost, and both mean that it
  // could be played again after its result was booked.
  const int syncs = KillAtEverySync("SeasonMatchEnded", [&](const Run& run) -> std::optional<std::string> {
    OpenMenu();
    ContinueSeason();
    const bool resumable = Season().HasSavedMatch() && CanTap("Continue");
    const auto& results = Record().CompletedMatchDataList;
    const bool recorded = results.size() == 1 && results[0].scorePlayer == kDeveloperResult.first &&
                          results[0].scoreAI == kDeveloperResult.second;
    if (resumable == recorded) return fmt::format("resumable {}, recorded {}", resumable, recorded);
    if (run.Marked("recorded") && !recorded) return "the result shown before the kill";
    // The key that names the owner has to go with the match, or a match saved later could be taken
    // for the season's.
    if (recorded && Prefs().HasKey(StringConstants::SavedMatchOfSeasonPP)) return "a stale owner of a match";
    return std::nullopt;
  });
  // Guards against a sweep that kills nothing and so would prove nothing.
  EXPECT_GT(syncs, 2);
}

TEST_F(Crashes, ASeasonMatchSavedFromThePauseMenuStaysTheSeasons) {
  StartSeason("Rookie", kTeam);
  KeepAsStart();

  const int syncs = KillAtEverySync("SeasonMatchSaved", [&](const Run& run) -> std::optional<std::string> {
    OpenMenu();
    ContinueSeason();
    if (!Record().CompletedMatchDataList.empty()) return "a result of a match not played";
    // Before the mark it is fine for no match to be saved. Once there is one, at any kill point,
    // the season must own it and offer "Continue".
    if (run.Marked("saved") && !Prefs().HasKey(StringConstants::PlayerSavedDataPP))
      return "the match saved before the kill";
    if (Prefs().HasKey(StringConstants::PlayerSavedDataPP) &&
        !(Season().HasSavedMatch() && CanTap("Continue")))
      return "a saved match that the season does not know";
    return std::nullopt;
  });
  EXPECT_GT(syncs, 2);
}

TEST_F(Crashes, ASettingAndTheFirstRunFlagAreKeptASecondAfterTheTap) {
  KeepAsStart();
  const int syncs = KillAtEverySync("SettingChanged", [&](const Run& run) -> std::optional<std::string> {
    // A kill before the mark came within the allowed second, so nothing is asked of it.
    if (!run.Marked("changed")) return std::nullopt;
    OpenMenu();
    if (Sees("Call a play")) return "the tutorial again";
    Tap("Settings");
    Step(1);
    // Looks at the stored value and at the label on the screen, which must agree.
    if (ApplicationManager::SoundBool() || !Sees("Off")) return "the sound on again";
    return std::nullopt;
  });
  EXPECT_GT(syncs, 2);
}

/// The week or stage that the saved match belongs to, if it is the season's.
std::string OwnerOfSavedMatch() { return Prefs().GetString(StringConstants::SavedMatchOfSeasonPP); }

TEST_F(Crashes, AQuickGameThatEndsLeavesTheSeasonsSavedMatch) {
  StartSeason("Rookie", kTeam);
  KickOff("Play Ball");
  SaveAfterAPlay();
  KeepAsStart();

  // The end of a quick game that was not resumed writes nothing, so the run that ends by itself is the one
  // that counts.
  KillAtEverySync("QuickGameEnded", [&](const Run&) -> std::optional<std::string> {
    // The season's match was saved in week 1, so both the match and that owner must still be
    // there.
    OpenMenu();
    if (!Prefs().HasKey(StringConstants::PlayerSavedDataPP) || OwnerOfSavedMatch() != "week 1")
      return "the season's saved match";
    ContinueSeason();
    // "Play Ball" on offer would mean that the season has forgotten its match and would start the
    // week anew.
    if (!CanTap("Continue") || FindControl("Play Ball")) return "the season's Continue";
    return std::nullopt;
  });
}

TEST_F(Crashes, ASeasonMatchThatEndsLeavesASavedQuickGame) {
  StartSeason("Rookie", kTeam);
  // Leaves the season first, so that the saved match belongs to no week and its owner stays empty.
  Tap("Back");
  KickOff("Quick Game");
  SaveAfterAPlay();
  KeepAsStart();

  const int syncs =
      KillAtEverySync("UnsavedSeasonMatchEnded", [&](const Run& run) -> std::optional<std::string> {
        OpenMenu();
        if (!Prefs().HasKey(StringConstants::PlayerSavedDataPP) || !OwnerOfSavedMatch().empty())
          return "the saved quick game";
        ContinueSeason();
        const bool recorded = Record().CompletedMatchDataList.size() == 1;
        if (run.Marked("recorded") && !recorded) return "the result shown before the kill";
        // In week 1 a match is on offer exactly when it has no result: a result together with
        // "Play Ball" is wrong, and so is neither. Once the week has moved on, the rule no longer
        // applies.
        if (recorded == CanTap("Play Ball") && Season().currWeek == 1)
          return "the week offered with its result";
        return std::nullopt;
      });
  EXPECT_GT(syncs, 2);
}

TEST_F(Crashes, AByeLeavesASavedQuickGame) {
  StartSeason("Collegiate", "BULLDOGS UNIVERSITY");
  while (!Season().matchIsPlayOff && !IsByeWeek()) PlayWeek(true);
  ASSERT_FALSE(Season().matchIsPlayOff) << "no bye";
  // Remembered before the runs, so that the check can tell whether the week has moved on from it.
  const int bye = Season().currWeek;
  Tap("Back");
  KickOff("Quick Game");
  SaveAfterAPlay();
  KeepAsStart();

  const int syncs = KillAtEverySync("ByeWeekPassed", [&](const Run& run) -> std::optional<std::string> {
    OpenMenu();
    if (!Prefs().HasKey(StringConstants::PlayerSavedDataPP) || !OwnerOfSavedMatch().empty())
      return "the saved quick game";
    ContinueSeason();
    if (run.Marked("passed") && Season().currWeek == bye) return "the week that passed";
    return std::nullopt;
  });
  EXPECT_GT(syncs, 2);
}

TEST_F(Crashes, AFinalScoreOnTheScreenIsKeptWhateverStopsTheGame) {
  StartSeason("Rookie", kTeam);
  KeepAsStart();

  const int syncs =
      KillAtEverySync("KilledOnTheStatistics", [&](const Run& run) -> std::optional<std::string> {
        const auto shown = std::ranges::find_if(
            run.marks, [](const std::string& mark) { return mark.starts_with("shown "); });
        OpenMenu();
        ContinueSeason();
        const auto& results = Record().CompletedMatchDataList;
        if (results.size() > 1) return "a result booked twice";
        // A run killed before the score was shown must leave no result at all.
        if (shown == run.marks.end())
          return results.empty() ? std::nullopt : std::optional<std::string>("a result never shown");
        if (results.empty() ||
            fmt::format("shown {} {}", results[0].scorePlayer, results[0].scoreAI) != *shown)
          return "the result shown before the kill";
        // Losing the last screen must not hold up the season: the next week has to be open to
        // play.
        if (Season().currWeek != 2 || !CanTap("Play Ball")) return "the next week";
        // A second start shows that bringing the result back happens once, and neither books it
        // again nor loses it.
        OpenMenu();
        ContinueSeason();
        if (Record().CompletedMatchDataList.size() != 1) return "the result after a second start";
        return std::nullopt;
      });
  EXPECT_GT(syncs, 0);
}

TEST_F(Crashes, LoggingOutNeverLeavesThePasswordWithoutItsAccount) {
  StartSeason("Rookie", kTeam);
  KickOff("Play Ball");
  SaveAfterAPlay();
  Prefs().SetString(StringConstants::IsUserRegesterd, "YES");
  Prefs().SetString(StringConstants::RegesterdUserName, "ann");
  // The password is written through a call of its own, apart from the settings, so the log-out
  // cannot remove both in one step.
  ASSERT_TRUE(WriteCredential(StringConstants::RegesterdPassword, "secret"));
  KeepAsStart();

  const int syncs = KillAtEverySync("LoggedOut",
                                    [&](const Run& run) -> std::optional<std::string> {
                                      OpenMenu();
                                      const bool password =
                                          !ReadCredential(StringConstants::RegesterdPassword).empty();
                                      const bool account = Prefs().HasKey(StringConstants::IsUserRegesterd);
                                      const bool games = Prefs().HasKey(StringConstants::PlayerSavedDataPP) ||
                                                         Prefs().HasKey(StringConstants::SesonModeSaveGamePP);
                                      // The other way round is allowed, so the password has to go
                                      // before the account does.
                                      if (password && !account) return "the password without its account";
                                      // The account and the saved games are both settings and have
                                      // to disappear together.
                                      if (account != games) return "the settings in part";
                                      if (run.Marked("logged out") && (password || account))
                                        return "what the log-out erased";
                                      return std::nullopt;
                                    },
                                    {"fsync", "fdatasync", "unlink", "unlinkat"});
  EXPECT_GT(syncs, 0);
}

}  // namespace
}  // namespace tevra
