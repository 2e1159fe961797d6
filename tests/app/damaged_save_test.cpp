#include "driver/match_player.h"
#include "frame/save_manager.h"
#include "match/game_controller.h"
#include "support/game_test.h"

namespace tevra {
namespace {

using DamagedSave = GameTest;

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
    SCOPED_TRACE(&damage - damages);
    GameData saved = sound;
    damage(saved);
    ASSERT_TRUE(SaveDataManager::_Inst->SaveGame(saved));
    OpenMenu();
    WaitForControl("Quick Game");
    if (!CanTap("Load Game")) continue;
    open_match("Load Game");
    play_to_a_snap();
    EXPECT_THAT(game->engine().first_aborted_steps, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace tevra
