// The game killed at each disk sync of a hand-over between records, in turn, and started again. Each run
// is a copy of this program, under strace, that plays one of the hidden tests below on the data folder
// that the environment names.
#include <cstdlib>

#include "app/application.h"
#include "frame/application_manager.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "season_test.h"
#include "support/child_process.h"

namespace tevra {
namespace {

namespace fs = std::filesystem;

constexpr char kFolderVariable[] = "TEVRA_CRASH_FOLDER";
constexpr char kMark[] = "crash-test: ";
constexpr char kFinished[] = "finished";
/// Far more than any of these hand-overs syncs.
constexpr int kMostSyncs = 200;

void Mark(const std::string& what) {
  std::printf("%s%s\n", kMark, what.c_str());
  std::fflush(stdout);
}

class Crashes : public SeasonTest {
 protected:
  struct Run {
    bool finished = false;
    std::vector<std::string> marks;
    bool Marked(std::string_view mark) const { return std::ranges::count(marks, mark) > 0; }
  };

  /// Keeps the data folder as it stands, for every run to start from.
  void KeepAsStart() {
    Quit();
    fs::remove_all(start_.path());
    fs::copy(data_dir.path(), start_.path(), fs::copy_options::recursive);
  }

  /// Plays the hidden test `Kills.DISABLED_<scenario>` from the kept data folder, killed at its n-th sync,
  /// or not at all for 0.
  Run RunKilledAt(const std::string& scenario, int sync) {
    Quit();
    fs::remove_all(data_dir.path());
    fs::copy(start_.path(), data_dir.path(), fs::copy_options::recursive);
    std::vector<std::string> command;
    if (sync > 0) {
      command = {"strace",
                 "-f",
                 "-qq",
                 "-o",
                 "/dev/null",
                 "-e",
                 "trace=fsync,fdatasync",
                 "-e",
                 fmt::format("inject=fsync,fdatasync:signal=KILL:when={}", sync)};
    }
    for (const std::string& word :
         {fs::read_symlink("/proc/self/exe").string(), std::string("--gtest_also_run_disabled_tests"),
          "--gtest_filter=Kills.DISABLED_" + scenario}) {
      command.push_back(word);
    }
    setenv(kFolderVariable, data_dir.path().c_str(), 1);
    ChildProcess child(command);
    Run run;
    for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine()) {
      if (line.starts_with(kMark)) run.marks.push_back(line.substr(std::strlen(kMark)));
    }
    run.finished = run.Marked(kFinished);
    return run;
  }

  /// Kills the scenario at its first sync, its second and so on until a run ends by itself, and after each
  /// restarts the game and hands the run to `check`, which gives what was lost or nothing. Gives the number
  /// of kill points.
  int KillAtEverySync(const std::string& scenario,
                      const std::function<std::optional<std::string>(const Run&)>& check) {
    if (!RunKilledAt(scenario, 0).finished) {
      ADD_FAILURE() << scenario << " does not finish even when nothing kills it";
      return 0;
    }
    int sync = 1;
    int lost = 0;
    for (;; ++sync) {
      const Run run = RunKilledAt(scenario, sync);
      if (run.finished) break;
      if (sync > kMostSyncs) {
        ADD_FAILURE() << "the run never finishes";
        break;
      }
      if (const std::optional<std::string> loss = check(run)) {
        ADD_FAILURE() << "killed at sync " << sync << ": " << *loss;
        ++lost;
      }
    }
    std::printf("%s: %d kill points, %d lose something\n", scenario.c_str(), sync - 1, lost);
    return sync - 1;
  }

  TempDir start_;
};

/// The bodies that are killed. They run only in a copy of the program.
class Kills : public SeasonTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv(kFolderVariable);
    if (folder == nullptr) GTEST_SKIP() << "runs only inside a crash test";
    config = ConfigFor({.data_dir = folder, .settings = {{"server", ""}}});
    config.developer = true;
  }
  void TearDown() override {
    Quit();
    if (!HasFailure() && !IsSkipped()) Mark(kFinished);
  }
};

constexpr char kTeam[] = "OWLS HIGH";
constexpr std::pair kDeveloperResult{10, 17};

TEST_F(Kills, DISABLED_SeasonMatchEnded) {
  OpenMenu();
  ContinueSeason();
  KickOff("Continue");
  Key("T");
  WaitForScene(StringConstants::MAIN_MENU_UI_SCENE);
  Settle();
  Mark("recorded");
  Step(1);
}

TEST_F(Kills, DISABLED_SeasonMatchSaved) {
  OpenMenu();
  ContinueSeason();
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
  Step(1);
  Mark("changed");
  Step(3);
}

TEST_F(Crashes, AResumedSeasonMatchThatEndsLeavesTheMatchOrItsResult) {
  StartSeason("Rookie", kTeam);
  KickOff("Play Ball");
  SaveAfterAPlay();
  KeepAsStart();

  const int syncs = KillAtEverySync("SeasonMatchEnded", [&](const Run& run) -> std::optional<std::string> {
    OpenMenu();
    ContinueSeason();
    const bool resumable = Season().HasSavedMatch() && CanTap("Continue");
    const auto& results = Record().CompletedMatchDataList;
    const bool recorded = results.size() == 1 && results[0].scorePlayer == kDeveloperResult.first &&
                          results[0].scoreAI == kDeveloperResult.second;
    if (resumable == recorded) return fmt::format("resumable {}, recorded {}", resumable, recorded);
    if (run.Marked("recorded") && !recorded) return "the result shown before the kill";
    if (recorded && Prefs().HasKey(StringConstants::SavedMatchOfSeasonPP)) return "a stale owner of a match";
    return std::nullopt;
  });
  EXPECT_GT(syncs, 2);
}

TEST_F(Crashes, ASeasonMatchSavedFromThePauseMenuStaysTheSeasons) {
  StartSeason("Rookie", kTeam);
  KeepAsStart();

  const int syncs = KillAtEverySync("SeasonMatchSaved", [&](const Run& run) -> std::optional<std::string> {
    OpenMenu();
    ContinueSeason();
    if (!Record().CompletedMatchDataList.empty()) return "a result of a match not played";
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
    if (!run.Marked("changed")) return std::nullopt;
    OpenMenu();
    if (Sees("Call a play")) return "the tutorial again";
    Tap("Settings");
    Step(1);
    if (ApplicationManager::SoundBool() || !Sees("Off")) return "the sound on again";
    return std::nullopt;
  });
  EXPECT_GT(syncs, 2);
}

}  // namespace
}  // namespace tevra
