/*
 * Starts the game on a data folder with damage in it. One test plants unfinished files and sees
 * which of them a start clears away. The other takes a sound match record, spoils one thing at a
 * time, saves it and loads it through the menu, where the game must either refuse it or play on to
 * a snap.
 */
#include "driver/match_player.h"
#include "frame/save_manager.h"
#include "match/game_controller.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace tevra {
namespace {

using DamagedSave = GameTest;

TEST_F(DamagedSave, TheStartRemovesTheDraftsOfTheGamesOwnRecordsOnly) {
  const std::filesystem::path data = data_dir.path();
  // What writes cut short by a kill leave: the game's, and those of a server that shares the data folder.
  const std::vector<std::string> games = {".draft-playbook.json-a1B2c3", "credentials/.draft-50617373-Zz9xY8",
                                          "data/.draft-teams.json-q1w2e3", "Bundles/.draft-OWLS-abcdef"};
  const std::string servers = "server/.draft-accounts.db-x1y2z3";
  for (const std::string& left : games) WriteFile(data / left, "half");
  // The server may still be at work on its draft when the game starts, so the file must keep its
  // content.
  WriteFile(data / servers, "being written");
  Start();
  for (const std::string& left : games) EXPECT_FALSE(FileExists(data / left)) << left;
  EXPECT_EQ(ReadFile(data / servers), "being written");
}

TEST_F(DamagedSave, ARecordThatReadsButMakesNoSenseIsRefusedOrPlaysOn) {
  const auto open_match = [this](const char* mode) {
    Tap(mode);
    Tap("Continue");
    WaitForScene(GameController::kSceneName);
  };
  const auto play_to_a_snap = [this] {
    MatchPlayer(*game).PlayUntil([] { return GameController::Instance->BallSnapped; });
  };
  OpenMenu();
  open_match("Quick Game");
  play_to_a_snap();
  const GameData sound = GameController::Instance->Snapshot();

  const std::function<void(GameData&)> damages[] = {
      [](GameData& saved) { saved.PlayerTeamName = "GONE HIGH"; },
      [](GameData& saved) { saved.AITeamName = ""; },
      [](GameData& saved) { saved.NameOfStadium = "../nowhere"; },
      [](GameData& saved) { saved.CurrentGameDifficulty = 2; },
      [](GameData& saved) { saved.CurentGameState = 99; },
      [](GameData& saved) { saved.CurrentQuarter = saved.CurrentDown = 0; },
      [](GameData& saved) { saved._currentYardLine = 150; },
      [](GameData& saved) { saved.is_TouchDown = saved._CalculateKickoffReturn = true; },
  };
  for (const auto& damage : damages) {
    // The trace shows the index in `damages`, so 0 is the unknown team.
    SCOPED_TRACE(&damage - damages);
    // Each round spoils a fresh copy, so the damages do not add up.
    GameData saved = sound;
    damage(saved);
    ASSERT_TRUE(SaveDataManager::_Inst->SaveGame(saved));
    OpenMenu();
    WaitForControl("Quick Game");
    // A refused record shows as a `Load Game` that cannot be tapped, which is a good ending too.
    if (!CanTap("Load Game")) continue;
    open_match("Load Game");
    play_to_a_snap();
    // Reaching the snap is not enough: no step may have been aborted on the way.
    EXPECT_THAT(game->engine().first_aborted_steps, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace tevra
