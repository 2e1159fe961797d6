/*
 * Runs the application manager, the scene loader and the game modes through a menu scene and a
 * match scene, with recorders in place of the menu, the sound and the season. The fixture
 * registers both scenes and enters the menu, and each test then changes scene or calls a manager
 * directly. The three recorders write to one list, so a test can check the order of calls across
 * all the ports. Entering a scene clears that list first.
 */
#include "frame/application_manager.h"
#include "frame/final_game_flag.h"
#include "frame/game_modes.h"
#include "frame/ports.h"
#include "frame/save_manager.h"
#include "frame/scene_loader.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

constexpr char kMenu[] = "MainMenu(UI)";

/// Stands in for the menu, the sound and the season, and notes what it is asked.
struct Neighbours : MenuPort, SoundPort, SeasonPort {
  explicit Neighbours(Calls& noted) : calls(noted) {}
  bool IsMenuReady() const override { return true; }
  bool HasAudioManager() const override { return true; }
  void SetScreen(std::string_view screen) override { calls.emplace_back(screen); }
  void EnableLoadGameButton() override { calls.push_back("load button"); }
  // True is noted as on, so switching the sound off has to arrive here as false.
  void SetSoundMute(bool on) override { calls.push_back(on ? "sound on" : "sound off"); }
  void SetMusicMute(bool on) override { calls.push_back(on ? "music on" : "music off"); }
  void SetToMenu() override { calls.push_back("menu music"); }
  SeasonMatchState* State() override { return &state; }
  // Reads plTeam at the moment of the call, so the note also proves that the team was set before
  // the league was filled.
  void FillTeamNames() override { calls.push_back("league of " + state.plTeam); }
  void SGfillTeamModeMap() override { calls.push_back("standings"); }

  // Refers to the fixture's list, which the three recorders share, while each has a state of its
  // own.
  Calls& calls;
  SeasonMatchState state;
};

class ApplicationTest : public EngineTest {
 protected:
  // The ports are plugged in before the menu is entered, because entering it already makes calls
  // to the sound port.
  ApplicationTest() {
    Plug<MenuPort>(std::make_unique<Neighbours>(calls));
    Plug<SoundPort>(std::make_unique<Neighbours>(calls));
    Plug<SeasonPort>(std::make_unique<Neighbours>(calls));
    Service<Scenes>().Register(kMenu, 0, [] {
      Object::Create("Application").Add<ApplicationManager>();
      Object::Create("Loader").Add<GameSceneManagement>();
      Object::Create("Saves").Add<SaveDataManager>();
    });
    // This scene adds no application manager and no loader, so the ones that tests use here were
    // carried over from the menu.
    Service<Scenes>().Register("Match", 2, [] { Object::Create("Saves").Add<SaveDataManager>(); });
    Enter(kMenu);
  }

  void Enter(const char* scene) {
    calls.clear();
    Service<Scenes>().Load(scene);
    RunFor(0.5);
  }

  Calls calls;
};

TEST_F(ApplicationTest, TheReturnFromAMatchHandsOverToTheKeptManager) {
  EXPECT_THAT(calls, ElementsAre("music on", "sound on"));
  const Ref<ApplicationManager> kept = ApplicationManager::instance;
  Enter("Match");
  // The result is the new setting, off. No port hears of it during the match; the "music off"
  // after the return shows that it was remembered.
  EXPECT_FALSE(kept->ToggleMusic());
  EXPECT_THAT(calls, testing::IsEmpty());
  SaveDataManager::_Inst->SaveGame({.AITeamName = "Rhinos"});
  ApplicationManager::IsUserQuitTheGame = true;
  FinalGameFlag::IsFinalGame = true;

  Enter(kMenu);
  EXPECT_THAT(calls, ElementsAre("ModeSelection", "menu music", "load button", "music off", "sound on"));
  // The menu scene adds a second manager when it loads again. The first must be the one that
  // stays.
  EXPECT_THAT(FindComponents<ApplicationManager>(), ElementsAre(kept));
  EXPECT_FALSE(*FinalGameFlag::IsFinalGame);
  kept->GameMode = ApplicationManager::GameModeEnum::SavedGame;
  EXPECT_EQ(kept->AITeamName(), "Rhinos");
  kept->ToggleSound();
  EXPECT_EQ(calls.back(), "sound off");
}

TEST_F(ApplicationTest, ASavedSeasonIsInPlaceWhenTheFetchReturns) {
  ApplicationManager& application = *ApplicationManager::instance;
  SaveDataManager::_Inst->SaveSeaonModeGame({.teamName = "Knights", .gameDifficultyType = 2});
  calls.clear();
  application.FetchSaveSeasonData();
  // The standings come second, after the league has its team and its names.
  EXPECT_THAT(calls, ElementsAre("league of Knights", "standings"));
  EXPECT_EQ(application.SeasonModeSavedData.currWeek, 1);
  EXPECT_EQ(GameModes::Instance().SelectedDiffcultyLevel, EnumData::typesOfDifficulty::AllPro);

  SaveDataManager::_Inst->DeleteSeasonModeSavedGame();
  application.FetchSaveSeasonData();
  EXPECT_FALSE(application.isSavedSeasonGameAvailable);
  EXPECT_EQ(application.SeasonModeSavedData.teamName, "");
}

TEST_F(ApplicationTest, ChoicesOutliveScenesAndTheViewFollowsTheStore) {
  const Ref<GameModes> modes = GameModes::Instance();
  EXPECT_EQ(modes->object().name, "GameModes");
  modes->SetSelectedView(EnumData::typesOfView::BOXVIEW);
  // The setter alone does not change what the getter gives. Once 2 is stored under
  // SelectedCameraView, the getter gives BOXVIEW.
  EXPECT_EQ(modes->SelectedView(), EnumData::typesOfView::HELMETVIEW);
  Prefs().SetInt("SelectedCameraView", 2);
  Enter("Match");
  Object::Create("Copy").Add<GameModes>();
  EXPECT_EQ(&GameModes::Instance(), modes.Get());
  EXPECT_EQ(modes->SelectedView(), EnumData::typesOfView::BOXVIEW);
}

TEST_F(ApplicationTest, ABackgroundLoadWaitsUntilItIsAllowed) {
  Enter("Match");
  GameSceneManagement& loader = *GameSceneManagement::instance;
  loader.LoadSceneAsync("PlayEditor");
  // No scene of this name is registered, so no load is left to wait for.
  EXPECT_FALSE(loader.asyncScene);
  loader.LoadSceneAsync(kMenu);
  RunFor(1);
  EXPECT_EQ(loader.CurrentSceneIndex(), 2);
  loader.SetSceneStatus(loader.asyncScene, true);
  Frames(2);
  EXPECT_EQ(loader.CurrentSceneIndex(), 0);
}

TEST_F(ApplicationTest, ABackgroundLoadThatAnotherOvertakesLeavesNoRoutineBehind) {
  const auto routines_after = [&](int loads) {
    Enter("Match");
    GameSceneManagement& loader = *GameSceneManagement::instance;
    std::vector<std::shared_ptr<SceneLoad>> started;
    for (int load = 0; load < loads; ++load) {
      loader.LoadSceneAsync(kMenu);
      started.push_back(loader.asyncScene);
    }
    loader.SetSceneStatus(started.back(), true);
    RunFor(1);
    EXPECT_TRUE(started.back()->done);
    // Stops one short of the end, as the last load is the one that finishes. With a single load
    // the body does not run.
    for (size_t overtaken = 0; overtaken + 1 < started.size(); ++overtaken)
      EXPECT_TRUE(started[overtaken]->dropped && !started[overtaken]->done);
    return World::Current().scheduler().LiveCount();
  };
  EXPECT_EQ(routines_after(2), routines_after(1));
}

}  // namespace
}  // namespace tevra
