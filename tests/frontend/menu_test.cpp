/*
 * Plays the menu as a user would, by tapping controls by their labels and reading the screen, and
 * compares the result with the managers, the saved records and the settings store. Most tests open
 * the menu, let time pass until the change of screen is over, and then tap, since controls do not
 * respond during the change. Tests that plant a saved match open the menu again before they look
 * for it. Some go on into a real match and return.
 */
#include "driver/match_player.h"
#include "frame/application_manager.h"
#include "frame/data_registry.h"
#include "frame/records/match_tables.h"
#include "frame/save_manager.h"
#include "frame/settings_keys.h"
#include "frontend/loading_screen.h"
#include "frontend/main_canvas.h"
#include "frontend/menu_windows.h"
#include "frontend/ui_manager.h"
#include "frontend/versus_screen.h"
#include "match/game_controller.h"
#include "platform/net/network.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/game_test.h"

namespace tevra {
namespace {

using Menu = GameTest;

// Hands out the loaded data itself and not a copy, so a test that resizes a list changes what the
// menu works with.
GameVariableData::TevraTeams& Teams() { return ClassReferencesData::instance->gameVariableData().teamData; }

// Needs an open menu, whose scene holds the save manager. Difficulty 1 is Collegiate, the level at
// which a test below looks up the logos of these two teams. A failed assertion leaves only this
// helper, and the calling test goes on.
void SaveAMatch() {
  ASSERT_TRUE(SaveDataManager::_Inst->SaveGame({.CurrentQuarter = 2,
                                                .PlayerScore = 14,
                                                .AIScore = 3,
                                                .PlayerTeamName = "BULLDOGS UNIVERSITY",
                                                .AITeamName = "Wildcats A & M Univ",
                                                .CurrentGameDifficulty = 1}));
}

TEST_F(Menu, EveryScreenHoldsItsShapeAndHasAWayBack) {
  OpenMenu();
  SaveAMatch();
  Step(1);
  for (const char* page : {"tutorial_1", "tutorial_2", "tutorial_3"}) {
    CheckLayout(page);
    // The last page has no button for a next one.
    if (CanTap("NextPage")) Tap("NextPage");
  }
  Tap("Continue");
  OpenMenu();
  Step(1);
  CheckLayout("modes");
  Tap("Load Game");
  Step(1.5);
  CheckLayout("versus");
  Tap("Back");
  Tap("Settings");
  // The button is switched on by hand, here and in other tests, so that it is there to be measured
  // or tapped.
  UIManager::instance->LogOutButton->SetActive(true);
  CheckLayout("settings");
  Tap("Back");
  EXPECT_TRUE(CanTap("Quick Game"));
}

TEST_F(Menu, TheTutorialGreetsOnlyTheFirstRun) {
  OpenMenu();
  for (const char* lesson : {"Call a play", "Swipe up to snap", "Name the coverage"}) WaitFor(lesson);
  // The key is written by Continue and not by showing the lessons, so a run that ends before that
  // tap leaves no mark.
  EXPECT_FALSE(Prefs().HasKey("IsTutorialShowed"));
  Tap("Continue");
  EXPECT_FALSE(Sees("Call a play"));
  EXPECT_EQ(Prefs().GetString("IsTutorialShowed"), "Yes");
  OpenMenu();
  WaitForControl("Quick Game");
  EXPECT_FALSE(Sees("Call a play") || Sees("Start here"));
}

TEST_F(Menu, AScreenAppearsAfterTheCrossOverAndNothingCanBeTappedMeanwhile) {
  OpenMenu();
  Step(1.5);
  Tap("Quick Game");
  // The old screen stops responding at the tap itself. The new one still does not respond after
  // 0.7 seconds but does after 0.9, so for a while neither can be tapped.
  EXPECT_FALSE(CanTap("Season"));
  Step(0.7);
  EXPECT_FALSE(CanTap("Continue"));
  Step(0.2);
  EXPECT_TRUE(CanTap("Continue"));
  EXPECT_FALSE(FindControl("Season"));
}

TEST_F(Menu, TheQuickGameDrawsAmongTheMiddleTeamsAndIsMoreOftenAway) {
  OpenMenu();
  auto& rookies = Teams().tevraRookieTeam;
  // Four teams leave exactly two in the middle. The user plays as the last, and neither the first
  // nor the last is drawn as an opponent.
  rookies.resize(4);
  const ApplicationManager& application = *ApplicationManager::instance;
  std::set<std::string> opponents;
  int at_home = 0;
  for (int i = 0; i < 2700; ++i) {
    LoadingScreen::instance->OnQuickModeSelect();
    opponents.insert(application.oppTeamQmode);
    at_home += application.IsAtHomeQMode;
    // The home side carries the user's team exactly when the draw says at home, checked on each of
    // the draws.
    ASSERT_EQ(UIManager::instance->vsScreenScript->homeTeamName->text == rookies[3].nameOfTeam,
              application.IsAtHomeQMode);
  }
  EXPECT_EQ(opponents, std::set({rookies[1].nameOfTeam, rookies[2].nameOfTeam}));
  // 1200 of 2700 is four in nine. The standard deviation of such a count is about 26, so the
  // margin is nearly three of them.
  EXPECT_NEAR(at_home, 1200, 75);
}

TEST_F(Menu, TooFewTeamsDisableTheQuickGame) {
  OpenMenu();
  const LogCapture log;
  // The list is cut once the scene has loaded, because loading brings in the data afresh. The
  // subscription belongs to the application manager, which outlives the change of scene. Two teams
  // leave none between the first and the last, so there is no opponent to draw.
  Service<Scenes>().loaded.Subscribe(*ApplicationManager::instance,
                                     [](auto) { Teams().tevraRookieTeam.resize(2); });
  Service<Scenes>().Load("MainMenu(UI)");
  Step(2);
  EXPECT_TRUE(CanTap("Season"));
  EXPECT_FALSE(CanTap("Quick Game"));
  EXPECT_TRUE(log.Contains("Quick Game is disabled"));
}

TEST_F(Menu, TheHelmetsFaceEachOtherWhateverTheLevelAndTheSpelling) {
  OpenMenu();
  UIManager& ui = *UIManager::instance;
  // Levels 0, 1 and 2 pick the Rookie, Collegiate and AllPro stadiums of the home team. In the
  // first case the user is away, so the Owls are at home and their Rookie stadium is shown. The
  // fourth case has an empty user name, which leaves the screen as it was, so it expects the
  // values of the third and must come right after it.
  const struct {
    const char *user, *opponent;
    int level;
    bool at_home;
    const char *home_helmet, *home_stadium;
    float mirror;
  } cases[] = {{"knights high", "Owls High", 0, false, "owls/HelmetFlipped", "owls/StadiumPics/SPRookie", 1},
               {"THE OWLS", "THE BISON", 2, true, "owls/Helmet", "owls/StadiumPics/SPAllPro", -1},
               {"OWLS COLLEGE", "PENGUINS STATE", 1, false, "penguins/HelmetFlipped",
                "penguins/StadiumPics/SPCollegiate", 1},
               {"", "THE OWLS", 2, false, "penguins/HelmetFlipped", "penguins/StadiumPics/SPCollegiate", 1}};
  for (const auto& test : cases) {
    ui.setUpVsScreen(test.user, test.opponent, test.level, test.at_home);
    EXPECT_THAT(ui.vsScreenScript->HelmetTeamHm->texture->name, testing::EndsWith(test.home_helmet));
    EXPECT_THAT(ui.vsScreenScript->HelmetTeamAw->texture->name, testing::EndsWith("/Helmet"));
    EXPECT_THAT(ui.vsScreenScript->StadiumPic->texture->name, testing::EndsWith(test.home_stadium));
    // The mirroring goes with the choice of home helmet: -1 with the plain picture when the user
    // is at home, 1 with the flipped one when away.
    EXPECT_EQ(ui.rightHelmet->LocalScale().x, test.mirror);
  }
  // A team that is not in the data still gets its name on the screen, but no helmet.
  ui.setUpVsScreen("NOBODY", "THE OWLS", 2, true);
  EXPECT_EQ(ui.vsScreenScript->homeTeamName->text, "NOBODY");
  EXPECT_FALSE(ui.vsScreenScript->HelmetTeamHm->texture);
}

TEST_F(Menu, LoadGameIsOfferedForExactlyAsLongAsAMatchIsSaved) {
  // A match that a season left behind, with no saved season to go back to, is dropped when the user starts a
  // new season, once told so. Any other saved match stays there until its user logs out.
  const struct {
    std::vector<const char*> taps;
    bool left_by_a_season;
    bool kept;
  } cases[] = {{{"Season", "Back"}, false, true},
               {{"Season", "Close"}, true, true},
               {{"Season", "New Season", "Back"}, true, false},
               {{"Settings", "Log Out", "Cancel", "Back"}, false, true},
               {{"Settings", "Log Out", "Erase and Log Out"}, false, false}};
  for (const auto& test : cases) {
    OpenMenu();
    Step(1.5);
    EXPECT_FALSE(CanTap("Load Game"));
    SaveAMatch();
    // The mark is set before the menu opens again, so that the menu comes up with it in place.
    if (test.left_by_a_season) Prefs().SetString(StringConstants::SavedMatchOfSeasonPP, "week 3");
    OpenMenu();
    WaitForControl("Load Game");
    UIManager::instance->LogOutButton->SetActive(true);
    for (const char* control : test.taps) Tap(control);
    Step(2.5);
    EXPECT_TRUE(CanTap("Quick Game"));
    EXPECT_EQ(CanTap("Load Game"), test.kept) << test.taps.front();
    // Takes away a match that was kept, as the next case begins by expecting no Load Game.
    SaveDataManager::_Inst->DeleteSavedGame();
  }
}

TEST_F(Menu, LogOutSaysWhatItErasesAndAsksFirst) {
  OpenMenu();
  UIManager::instance->LogOutButton->SetActive(true);
  Tap("Settings");
  Tap("Log Out");
  Step(0.5);
  EXPECT_TRUE(Sees("Logging out erases the saved games and settings on this device")) << DescribeScreen();
  EXPECT_TRUE(CanTap("Cancel") && CanTap("Erase and Log Out"));
  CheckLayout("log_out_question");
}

TEST_F(Menu, TheLoadGameCardShowsTheSavedMatchOrNoScoreAtAll) {
  OpenMenu();
  Step(1.5);
  const LoadingScreen& card = *LoadingScreen::instance;
  EXPECT_TRUE(Sees("No saved game"));
  EXPECT_FALSE(card.LoadGameBoard->IsActive());

  SaveAMatch();
  OpenMenu();
  WaitForControl("Load Game");
  // Fetched again, as opening the menu a second time builds a new card.
  const LoadingScreen& saved = *LoadingScreen::instance;
  EXPECT_TRUE(Sees("14 - 3"));
  EXPECT_TRUE(Sees("2nd quarter against\nWildcats A & M Univ"));
  const auto logo = [](const char* team) {
    return FindTexture(Teams().Find(EnumData::typesOfDifficulty::Collegiate, team)->logoSprite);
  };
  EXPECT_EQ(saved.LoadGameUserLogo->texture, logo("BULLDOGS UNIVERSITY"));
  EXPECT_EQ(saved.LoadGameOpponentLogo->texture, logo("Wildcats A & M Univ"));
  // Without this check, two empty pictures or one logo shown twice could pass the comparisons
  // above.
  EXPECT_NE(saved.LoadGameUserLogo->texture, saved.LoadGameOpponentLogo->texture);
}

TEST_F(Menu, AResumedMatchShowsTheVenueWhereItIsPlayed) {
  for (const bool at_home : {true, false}) {
    SCOPED_TRACE(at_home);
    OpenMenu();
    Tap("Quick Game");
    // The draw of the venue, made again.
    ApplicationManager& application = *ApplicationManager::instance;
    // Sets the venue by hand in place of the random draw, so that both venues are covered. The
    // versus screen has already been filled from the draw and must be filled again to agree.
    application.IsAtHomeQMode = at_home;
    UIManager::instance->setUpVsScreen(application.plTeamQmode, application.oppTeamQmode, 0, at_home);
    Step(1.5);
    const VersusScreen& versus = *VersusScreen::_Inst;
    // Copies, because the screen they are read from is gone by the time they are compared.
    const std::string home = versus.homeTeamName->text;
    const std::string stadium = versus.StadiumPic->texture->name;
    Tap("Continue");
    WaitForScene(GameController::kSceneName);
    Tap("Skip Intro");
    WaitForControl("3 Step", 30);
    // The stadium of the first visit is noted before leaving, to be compared with that of the
    // resumed match.
    const std::string played_at = GameController::Instance->NameOfStadium;
    MatchPlayer(*game).SaveAndLeave();
    WaitForScene("MainMenu(UI)");

    Tap("Load Game", 10);
    Step(1.5);
    EXPECT_EQ(VersusScreen::_Inst->homeTeamName->text, home);
    EXPECT_EQ(VersusScreen::_Inst->StadiumPic->texture->name, stadium);
    Tap("Continue");
    WaitForScene(GameController::kSceneName);
    EXPECT_EQ(GameController::Instance->NameOfStadium, played_at);
    // The second round starts without a saved match, like the first.
    SaveDataManager::_Inst->DeleteSavedGame();
  }
}

TEST_F(Menu, ADamagedStoreIsToldOnceWithWhatWasKept) {
  const std::filesystem::path file = data_dir.path() / "settings.db";
  const struct {
    std::function<void()> damage;
    const char* told;
  } cases[] = {{[&] {
                  // A page in the middle of the long season breaks, and the sound setting before it stays.
                  std::string bytes = ReadFile(file);
                  constexpr std::size_t kPage = 4096;
                  // Overwrites the first four bytes of the last page but one. In a file of ten
                  // pages, 40960 bytes, that is offset 32768, the start of the ninth.
                  bytes.replace(bytes.size() - 2 * kPage, 4, "\x7F\x7F\x7F\x7F");
                  WriteFile(file, bytes);
                },
                "The game kept your sound and music settings; the rest is lost."},
               {[&] { WriteFile(file, "no database"); }, "None of them could be read"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.told);
    Start();
    Prefs().SetInt(StringConstants::SoundPP, 0);
    // 20000 characters need nearly five pages of 4096 bytes, so the record is long enough for the
    // broken page to fall inside it.
    Prefs().SetString(StringConstants::SesonModeSaveGamePP, std::string(20000, 'x'));
    // The settings must be on the disk and the game closed before the file is changed from
    // outside.
    ASSERT_TRUE(Prefs().Flush());
    Quit();
    test.damage();
    OpenMenu();
    WaitFor("Your saved games and settings were damaged.");
    EXPECT_TRUE(Sees(test.told)) << DescribeScreen();
    Shot("damaged_store");
    Tap("Continue");
    OpenMenu();
    Step(1);
    // The message has been answered once and must not come back when the menu opens again.
    EXPECT_FALSE(Sees("were damaged"));
  }
}

TEST_F(Menu, TheBackKeyClosesWhatIsOpenOrAsksWhetherToQuit) {
  OpenMenu();
  Step(1.5);
  MenuScript::instance->OnRoomOpenClick(true);
  // The first press closes the open window, the second asks whether to quit, the third takes the
  // question away and the fourth asks again.
  for (const bool asks : {false, true, false, true}) {
    Key("Escape");
    Step(0.5);
    EXPECT_EQ(CanTap("Quit"), asks);
    EXPECT_EQ(CanTap("Quick Game"), !asks);
  }
  Tap("Stay");
  Key("Escape");
  // The question alone does not end the game; only the tap on Quit sets the request.
  EXPECT_FALSE(game->engine().quit_requested);
  Tap("Quit");
  EXPECT_TRUE(game->engine().quit_requested);
}

TEST_F(Menu, ContactUsOpensTheSiteOrSaysThatThereIsNone) {
  for (const std::string site : {"https://example.org", ""}) {
    // Set before the menu opens, so that the game starts with this site. With an empty one no page
    // is opened and a message appears instead.
    config.settings["site"] = site;
    OpenMenu();
    Tap("Settings");
    Tap("Contact Us");
    Step(0.5);
    EXPECT_EQ(Service<Network>().last_page, site.empty() ? "" : site + "/contact/");
    EXPECT_EQ(Sees("No web site"), site.empty());
  }
}

TEST_F(Menu, TheQuarterbackTurnsUnderAFingerAndEasesBack) {
  OpenMenu();
  Tap("Season");
  Step(1.5);
  const Object& model = *MainCanvasScript::instance->playerThreeDModel;
  const float rest = model.Yaw();
  const Vec2 centre = WaitForControl("SpinQuarterback").rect.Centre();
  Drag(centre, centre + Vec2(200, 0), 1);
  // A drag of 200 to the right turns the model by about -100 degrees, half a degree for each unit.
  // The difference is taken as an angle, so a turn past the end of the circle does not upset it.
  EXPECT_NEAR(DeltaAngle(rest, model.Yaw()), -100, 12);
  // Three seconds after the finger is lifted, the model must be back within one degree of where it
  // stood.
  Step(3);
  EXPECT_NEAR(DeltaAngle(rest, model.Yaw()), 0, 1);
}

}  // namespace
}  // namespace tevra
