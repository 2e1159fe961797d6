/*
 * Takes whole seasons from the set-up to the title, a knock-out or a missed play-off, and checks
 * the screens and the saved record on the way. EveryLevel runs the same three stories for each
 * level from a Campaign, while the remaining tests start their own seasons for byes, ties, hasty
 * taps, misfitting or unreadable saves, a full disk and matches saved over one another. Most steps
 * go through the fixture's helpers, which tap controls by name. Faults are set up by writing to
 * the settings store or by holding a FullDisk for a scope, and what survives is then read after a
 * restart.
 */
#include "driver/match_player.h"
#include "frame/final_game_flag.h"
#include "frame/save_cipher.h"
#include "frame/save_manager.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "frontend/effects/fades.h"
#include "frontend/effects/model_viewers.h"
#include "frontend/ui_manager.h"
#include "frontend/versus_screen.h"
#include "match/game_controller.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "platform/text/utf16.h"
#include "season/rules/other_half.h"
#include "season/screens/mode_texts.h"
#include "season_test.h"
#include "support/full_disk.h"

namespace tevra {
namespace {

// One level's expectations. The name serves test and layout names, where "All Pro" with its space
// would not do, and the level is the text on the button.
struct Campaign {
  const char* name;
  const char* level;
  /// The level's longest name.
  const char* team;
  int weeks;
  // Fewer than the weeks where the level has a bye: 12 games in 13 weeks, or 17 in 18.
  int games;
  const char* first_stage;
  const char* final_stage;
};

class EveryLevel : public SeasonTest, public testing::WithParamInterface<Campaign> {
 protected:
  void SetUp() override { StartSeason(GetParam().level, GetParam().team); }
  void Look(const std::string& screen) { CheckLayout(fmt::format("season_{}_{}", GetParam().name, screen)); }
};

TEST_P(EveryLevel, AnUnbeatenSeasonWithARestartBeforeEveryGameEndsInTheTitle) {
  const Campaign& campaign = GetParam();
  // No week has been played yet, so there is nothing to open standings for.
  EXPECT_FALSE(FindControl("Standings"));
  for (int week = 1; week <= campaign.weeks; ++week) {
    RestartSeason();
    ASSERT_TRUE(Sees(fmt::format("Week {} of {}", week, campaign.weeks))) << DescribeScreen();
    // In the first week the coach stands in for the quarterback.
    EXPECT_EQ(Sees("Your first week"), week == 1);
    EXPECT_EQ(FindComponent<QBImgHandler>()->QBimg->IsActiveInScene(), week != 1);
    PlayWeek(true);
    ExpectBalancedLeague();
  }
  // The "Win" button stands for 23-13, so the totals follow from the number of games: 12 wins give
  // 276 points for and 156 against. A bye adds nothing.
  EXPECT_EQ(std::tuple(User().win, User().lost, User().pointfor, User().pointagainst),
            std::tuple(campaign.games, 0, 23 * campaign.games, 13 * campaign.games));
  WaitFor("Four more wins");
  Look("qualified");

  for (int stage = kFirstStage; stage <= kFinalStage; ++stage) {
    RestartSeason();
    // In the first stage the panel announcing the qualification lies over the bracket.
    if (stage == kFirstStage) Tap("View Bracket");
    Look(fmt::format("stage{}", stage));
    EXPECT_EQ(Sees(campaign.first_stage), stage == kFirstStage);
    EXPECT_EQ(Sees(campaign.final_stage), stage == kFinalStage);
    EXPECT_EQ(Sees(" Bowl"), Season().Level() == SeasonLevel::Collegiate);
    // The flag has to be right after each restart too, as the loop restarts before looking.
    EXPECT_EQ(FinalGameFlag::IsFinalGame, stage == kFinalStage);
    EXPECT_TRUE(CanTap("Play Ball"));
    PlayStage(true);
  }
  Look("champions");
  // The trophy turns: within half a turn it is seen edge-on.
  const Ref<Object> trophy = FindComponent<Rotate>()->object();
  float widest = 0, narrowest = INFINITY;
  // Twenty steps of a tenth of a second cover two seconds, enough for the half turn. The screen
  // width shrinks towards nothing as the trophy comes edge-on, and a trophy standing still would
  // keep the two widths equal.
  for (int frame = 0; frame < 20; ++frame, Step(0.1)) {
    const float width = Rect::Of(*trophy).ScreenArea().Size().x;
    widest = std::max(widest, width);
    narrowest = std::min(narrowest, width);
  }
  EXPECT_LT(narrowest, widest / 4);
  ExpectEnding("in the final");

  Tap("End Season");
  Settle();
  Tap("Season");
  // The set-up shows its level choice again, so the ended season is no longer offered for
  // continuing.
  WaitForControl("Level");
}

TEST_P(EveryLevel, APlayOffLossEndsTheSeason) {
  PlayRegularSeason();
  PlayStage(true);
  PlayStage(true);
  // Copied before the defeat, to name the team that the ending must mention.
  const std::string winner = Season().oppTeam;
  PlayStage(false);
  Look("knocked_out");
  ExpectEnding("Knocked out 13-23 by " + winner);
}

TEST_P(EveryLevel, AWinlessTeamMissesThePlayOffs) {
  // Four weeks, not four games: a bye among them passes without a loss.
  for (const bool win : {false, false, false, false}) PlayWeek(win);
  Look("schedule");
  Tap("Standings");
  WaitFor("Week 4 Games");
  Look("standings");
  EXPECT_TRUE(Sees(GetParam().team));
  Tap("Back");
  Settle();

  // Asks for as many losses as the season has games. Four weeks are gone already, so the number
  // cannot run out and what is left is lost as well.
  PlayRegularSeason(GetParam().games);
  Look("not_qualified");
  ExpectEnding(fmt::format("You finished 0-{} and missed the play-offs", GetParam().games));
}

INSTANTIATE_TEST_SUITE_P(Season, EveryLevel,
                         testing::Values(Campaign{"Rookie", "Rookie", "SALAMANDERS HIGH", 10, 10,
                                                  "DISTRICT CHAMPIONSHIP", "STATE CHAMPIONSHIP"},
                                         Campaign{"Collegiate", "Collegiate", "BULLDOGS UNIVERSITY", 13, 12,
                                                  "BOWL WEEK", "NATIONAL CHAMPIONSHIP"},
                                         Campaign{"AllPro", "All Pro", "THE SALAMANDERS", 18, 17,
                                                  "WILD CARD ROUND", "TEVRA CHAMPIONSHIP"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SeasonTest, AnAllProTeamWithAByePlaysFromTheSecondStage) {
  // Whether a good season earns a bye depends on the other teams' luck.
  for (config.seed = 1; config.seed == 1 || (Season().playOffMatchCnt != 2 && config.seed < 30);
       ++config.seed) {
    // StartSeason needs a start without a saved season. On the first pass there is no game and
    // nothing to delete.
    if (game) SaveDataManager::_Inst->DeleteSeasonModeSavedGame();
    StartSeason("All Pro", "THE OWLS");
    PlayRegularSeason(5);
  }
  WaitFor("a bye through the first round");
  ASSERT_EQ(Season().playOffMatchCnt, 2);
  // Twelve teams began, and four went out in the round the user sat out.
  ASSERT_EQ(Season().bracket().size(), 8);
  ExpectBalancedLeague();
  for (int stage = 2; stage <= kFinalStage; ++stage) {
    RestartSeason();
    PlayStage(true);
  }
  ExpectEnding("in the final");
}

TEST_F(SeasonTest, ALevelGameIsATieInTheLeagueAndAWinInThePlayOffs) {
  StartSeason("Rookie", "OWLS HIGH");
  // Reports a 10-10 end through the port that matches use, as the fixed-result buttons give no
  // level score.
  const auto draw = [this] {
    Port<SeasonPort>().GameEnd(10, 10, true);
    Settle();
  };
  draw();
  // The dash has blanks around it in a fresh result and none after it is read back, hence the
  // other spelling after the restart.
  EXPECT_TRUE(Sees("0-0-1") && Sees("10 - 10")) << DescribeScreen();
  RestartSeason();
  EXPECT_TRUE(Sees("0-0-1") && Sees("10-10")) << DescribeScreen();
  PlayRegularSeason();
  draw();
  // The level game took the user from the first stage to the second, so it counted as won.
  EXPECT_EQ(Season().playOffMatchCnt, 2);
  EXPECT_FALSE(Season().HasEnded());
  ExpectBalancedLeague();
}

TEST_F(SeasonTest, NoOrderOfHastyTapsUpsetsTheSeason) {
  // These lead out of the season's screens and the mode selection.
  const std::set<std::string> avoided{"Coach Room", "Watch Videos", "Tutorial",
                                      "Log In",     "Settings",     "settings"};
  Random random(1);
  OpenMenu();
  int stages_seen = 0;
  for (int taps = 0; taps < 1500; ++taps) {
    // On the versus screen "Continue" would start a real match, so it is left out there. Elsewhere
    // the same name is a fair choice.
    const bool on_versus = UIManager::instance->scrnBhvrScript->currActiveScreen == ScreenNames::kVersus;
    std::vector<SeenControl> choices = LookAtScreen().controls;
    std::erase_if(choices, [&](const SeenControl& control) {
      // Starting afresh is rare, so that seasons get somewhere.
      const bool rare = control.name == "New Season" || control.name == "Back" || control.name == "Lose";
      return !control.enabled || avoided.contains(control.name) ||
             (on_versus && control.name == "Continue") || (rare && random.Int(0, 4) > 0);
    });
    if (!choices.empty()) game->Tap(choices[random.Int(0, std::ssize(choices))].rect.Centre());
    // A wait of up to a second lets the next tap fall in the middle of a screen change as well as
    // after it.
    Step(random.Float(0, 1));
    // A tap may have led out of the menu scene, where there is no manager to ask.
    if (!UIManager::instance) OpenMenu();
    // The checks need a season in memory, so they are made on the season's own screen alone.
    if (UIManager::instance->scrnBhvrScript->currActiveScreen != ScreenNames::kStandings) continue;
    ExpectBalancedLeague();
    ASSERT_TRUE(Season().SavedSeasonFits());
    stages_seen += Season().matchIsPlayOff;
  }
  // Guards against a run that proves nothing because the taps never reached the play-offs.
  EXPECT_GT(stages_seen, 0);
}

TEST_F(SeasonTest, TheSetUpAsksForAViewAndTheTeamListShowsEachStadium) {
  // Must precede OpenMenu, which starts the application. Without it the fixed-result buttons would
  // be there, and the end of the test expects them gone.
  config.developer = false;
  OpenMenu();
  Tap("Season");
  WaitFor(StringConstants::rookie_modeText);
  EXPECT_FALSE(CanTap("Next"));
  CheckLayout("season_set_up");
  Tap("help");
  CheckLayout("season_coach_panel");
  Tap("Close");
  Tap("Level");
  Tap("Collegiate");
  Tap("Camera view");
  Tap("Helmet view");
  CheckLayout("season_set_up_helmet");
  // The helmet view is stored as 0. The fallback of -1 keeps a missing value from passing for it.
  EXPECT_EQ(Prefs().GetInt(StringConstants::SelectedCameraView, -1), 0);

  Tap("Next");
  WaitFor("SELECT COLLEGIATE TEAM");
  ScrollTo("BULLDOGS UNIVERSITY", "Teams");
  Tap("BULLDOGS UNIVERSITY");
  CheckLayout("season_teams");
  Tap("Stadium");
  CheckLayout("season_stadium");
  Tap("Back");
  Tap("Back");
  // Going back resets the level: Collegiate was chosen before, yet "Next" now leads to the Rookie
  // teams.
  WaitFor(StringConstants::rookie_modeText);
  Tap("Next");
  WaitFor("SELECT ROOKIE TEAM");
  // No team is tapped here, so the list must come with one already chosen.
  Tap("Next");
  WaitFor("Week 1 of 10");
  EXPECT_FALSE(FindControl("Win") || FindControl("Lose") || FindControl("ScoutReport"));
  CheckLayout("season_first_week");
}

TEST_F(SeasonTest, ANewSeasonShowsNothingOfTheOneBefore) {
  StartSeason("Collegiate", "OWLS COLLEGE");
  PlayRegularSeason();
  // Leaves behind a lost Collegiate season with its bracket opened, so that the screens have old
  // text to show if they are not cleared.
  PlayStage(false);
  Tap("View Bracket");
  Tap("Back");
  Tap("Season");
  Tap("New Season");
  Tap("Camera view");
  Tap("Helmet view");
  // No level is tapped, which makes the new season a Rookie one. Bowls and the "ATLANTIC" division
  // belong to the old season.
  Tap("Next");
  Settle();
  Tap("Next");
  Settle();
  PlayWeek(true);
  Tap("Standings");
  WaitFor("Week 1 Games");
  EXPECT_FALSE(Sees("Game Over") || Sees("Bowl") || Sees("ATLANTIC")) << DescribeScreen();
  Tap("Back");
  Settle();
  PlayRegularSeason();
  // The bracket is looked at again in the new play-offs, where the slots and the end button of the
  // lost season could still show.
  Tap("View Bracket");
  WaitForControl("Play Ball");
  EXPECT_FALSE(Sees("Bowl") || FindControl("End Season")) << DescribeScreen();
}

TEST_F(SeasonTest, ASavedSeasonThatNoLongerFitsIsKeptUntilTheUserStartsAnother) {
  StartSeason("Rookie", "OWLS HIGH");
  // The play-off lists must be filled before the damages below change or remove their entries.
  PlayRegularSeason();
  const SeasonModeSaveData sound = Record();
  // Each entry breaks one link between the record and the rest: a team the league lacks, as the
  // user's, in a fixture or in the other half, a level whose teams are not these, a week past the
  // tenth, or a bracket one team short.
  const std::function<void(SeasonModeSaveData&)> damages[] = {
      [](auto& saved) { saved.teamName = "GONE HIGH"; },
      [](auto& saved) { saved.saveMatchDataList.back().teamB = "GONE HIGH"; },
      [](auto& saved) { saved.gameDifficultyType = 2; },
      [](auto& saved) { saved.currWeek = 11; },
      [](auto& saved) { saved.PlayoffTeamNumList.pop_back(); },
      [](auto& saved) { saved.playOffLeftTeamsList.front() = "GONE HIGH"; },
  };
  for (const auto& damage : damages) {
    // Starts from the sound record each time, so that one damage is not hidden behind another.
    SeasonModeSaveData saved = sound;
    damage(saved);
    ASSERT_TRUE(SaveDataManager::_Inst->SaveSeaonModeGame(saved));
    OpenMenu();
    Tap("Season");
    WaitFor("no longer fits");
    EXPECT_FALSE(FindControl("Continue"));
    // Finding the misfit must not delete it, as that is left to the "New Season" tap after the
    // loop.
    EXPECT_TRUE(Prefs().HasKey(StringConstants::SesonModeSaveGamePP));
  }
  CheckLayout("season_misfit");
  Tap("New Season");
  WaitForControl("Level");
  EXPECT_FALSE(Prefs().HasKey(StringConstants::SesonModeSaveGamePP));
}

TEST_F(SeasonTest, ASeasonSavedWithoutTheOtherHalfsOrderShowsOneThatLasts) {
  for (const auto& [level, team] : {std::pair{"Rookie", "OWLS HIGH"}, {"Collegiate", "OWLS COLLEGE"}}) {
    StartSeason(level, team);
    PlayRegularSeason();
    // As the season was stored before it kept the order.
    std::string older = ToJson(Record());
    // Cuts from this field to the end of the text and closes the object again, which works because
    // the field is the last one written.
    older.erase(older.find(R"(,"playOffLeftLineUpList")"));
    older += "}";
    // Written past the save manager, in the same encrypted form, since a normal save would put the
    // field back.
    ASSERT_TRUE(Prefs().Commit(StringConstants::SesonModeSaveGamePP,
                               ToUtf8(EncryptionClass::EncryptText(ToUtf16(older)))));
    OpenMenu();
    ContinueSeason();
    // With no stored order, the fixed undrawn line-up is used. Being the same at each start, it
    // lets RestartSeason find an unchanged bracket before anything has been saved again.
    EXPECT_EQ(Season().playOffLeftLineUp, OtherHalfUndrawnLineUp(Season().Level())) << level;
    Tap("View Bracket");
    EXPECT_TRUE(Sees(Season().playOffLeftLineUp.back())) << DescribeScreen();
    RestartSeason();
    PlayStage(true);
    // Playing a stage saves the season, and from then on the order is part of the record.
    EXPECT_EQ(Record().playOffLeftLineUpList, OtherHalfUndrawnLineUp(Season().Level()));
    RestartSeason();
    // The next level starts a new season, which needs the old one gone.
    SaveDataManager::_Inst->DeleteSeasonModeSavedGame();
  }
}

TEST_F(SeasonTest, AnUnreadableSeasonIsPutAsideAndItsMatchGoesOnlyWithANewSeasonThatSaysSo) {
  StartSeason("Rookie", "OWLS HIGH");
  KickOff("Play Ball");
  SaveAfterAPlay();
  // The order matters: the first round has the saved match, and its "New Season" tap deletes it.
  // The second round then meets the same unreadable text with no match to mention.
  for (const bool with_match : {true, false}) {
    SCOPED_TRACE(with_match);
    ASSERT_TRUE(Prefs().Commit(StringConstants::SesonModeSaveGamePP, "not a season"));
    OpenMenu();
    Tap("Season");
    WaitFor("could not be read");
    EXPECT_EQ(Sees("The match you saved"), with_match);
    EXPECT_FALSE(FindControl("Continue"));
    if (with_match) CheckLayout("season_unreadable");
    EXPECT_EQ(Prefs().HasKey(StringConstants::PlayerSavedDataPP), with_match) << "only a new season drops it";
    // The unreadable text is kept under a second key, so that it outlasts the season that replaces
    // it.
    EXPECT_TRUE(Prefs().HasKey(StringConstants::SesonModeSaveGamePP + std::string(".unreadable")));
    Tap("New Season");
    WaitForControl("Level");
    EXPECT_FALSE(Prefs().HasKey(StringConstants::PlayerSavedDataPP));
  }
}

TEST_F(SeasonTest, ASeasonThatCannotBeSavedBeforeAMatchKeepsToTheVersusScreenAndSaysSo) {
  StartSeason("Rookie", "OWLS HIGH");
  Tap("Play Ball");
  Settle();
  {
    // The disk is full for as long as this object lives, so the second attempt below finds room
    // again.
    const FullDisk full;
    Tap("Continue");
    // A plain step rather than a wait for a scene, as no scene change is expected.
    Step(1);
  }
  EXPECT_TRUE(Sees("could not be saved")) << DescribeScreen();
  CheckLayout("versus_season_not_saved");
  Tap("Continue");  // The notice's.
  Tap("Continue");
  WaitForScene("PlayEditor_Gameplay");
}

TEST_F(SeasonTest, TheVersusScreenMarksTheUsersTeamOnEitherSideOfAFixture) {
  StartSeason("Rookie", "KNIGHTS HIGH");
  int listed_second = 0;
  // The loop runs through the regular season and ends when the play-offs begin. Rookie has ten
  // games in ten weeks, so each week has a fixture to look at.
  while (!Season().matchIsPlayOff) {
    const VersusScreen& versus = *UIManager::instance->vsScreenScript;
    EXPECT_EQ(versus.homeIsUser->IsActive(), Season().isAtMyHome);
    EXPECT_EQ((Season().isAtMyHome ? versus.homeTeamName : versus.awayTeamName)->text, Season().plTeam);
    // Being listed second does not mean playing away, so the marks are checked against the home
    // flag. The count proves that both kinds of fixture came up.
    listed_second += Season().PlTeamMatchMap.at(Season().currWeek)->teamB == Season().plTeam;
    PlayWeek(true);
  }
  EXPECT_GT(listed_second, 0);
}

TEST_F(SeasonTest, AFailedSaveIsAnnouncedAndMadeUpForByTheNext) {
  StartSeason("Rookie", "KNIGHTS HIGH");
  {
    const FullDisk full;
    // The win stands in memory although it could not be written.
    PlayWeek(true);
  }
  ASSERT_TRUE(Sees("could not be saved")) << DescribeScreen();
  CheckLayout("season_not_saved");
  Tap("Continue");
  PlayWeek(true);
  EXPECT_FALSE(Sees("could not be saved"));
  RestartSeason();
  // One win was refused by the disk and one was saved. Two after a restart mean that the later
  // save wrote the whole season and not just its last week.
  EXPECT_EQ(User().win, 2);
}

TEST_F(SeasonTest, AnEndOfAMatchThatTheDiskRefusesIsShownAsItIsAndWrittenWholeLater) {
  StartSeason("Rookie", "OWLS HIGH");
  KickOff("Play Ball");
  SaveAfterAPlay();
  ContinueSeason();
  KickOff("Continue");
  {
    const FullDisk full;
    // This key ends the match at once, here with the 10-17 looked for below.
    Key("T");
    WaitForScene(StringConstants::MAIN_MENU_UI_SCENE);
    Settle();
    ASSERT_TRUE(Sees("could not be saved")) << DescribeScreen();
    CheckLayout("season_end_not_saved");
    Tap("Continue");  // The notice's.
    Tap("Back");
    Settle();
    // The disk still holds the saved match, as its removal was refused too, but it must not be
    // offered again after its end.
    EXPECT_FALSE(CanTap("Load Game")) << "the finished match";
    // Still within the full disk's scope, so the result shown here comes from memory.
    ContinueSeason();
    EXPECT_TRUE(Sees("10-17") && Sees("Week 2 of 10")) << DescribeScreen();
  }
  // With room on the disk again, this gives the refused writes time to be made up before the
  // restart drops what is in memory.
  Step(1.5);
  OpenMenu();
  EXPECT_FALSE(Prefs().HasKey(StringConstants::PlayerSavedDataPP));
  EXPECT_FALSE(Prefs().HasKey(StringConstants::SavedMatchOfSeasonPP));
  ContinueSeason();
  EXPECT_TRUE(Sees("10-17") && Sees("Week 2 of 10")) << DescribeScreen();
  // Neither lost nor counted twice.
  ASSERT_EQ(Record().CompletedMatchDataList.size(), 1u);
}

TEST_F(SeasonTest, AResultLeftByAStopOnTheStatisticsWaitsForTheSeasonAndNotForAQuickGame) {
  StartSeason("Rookie", "OWLS HIGH");
  KickOff("Play Ball");
  // Stops on the statistics, before the tap that would lead back to the season, so the result has
  // yet to be taken up.
  MatchPlayer(*game, {.right_answers = 100}).PlayUntil([] { return Sees("END GAME STATS"); });
  const std::string shown = fmt::format("{} - {}", GameController::Instance->PlayerTeamScore,
                                        GameController::Instance->AI_TeamScore);

  // Started again before Continue, and a quick game played to its end first.
  OpenMenu();
  KickOff("Quick Game");
  Key("T");
  WaitForScene(StringConstants::MAIN_MENU_UI_SCENE);
  Settle();
  // A quick game ends on the mode selection. Had its end picked up the waiting result, the
  // season's second week would be showing.
  EXPECT_TRUE(CanTap("Quick Game") && !Sees("Week 2 of 10")) << DescribeScreen();

  ContinueSeason();
  // The score is the one read from the first match, so the quick game's own score has not taken
  // its place.
  EXPECT_TRUE(Sees(shown) && Sees("Week 2 of 10")) << DescribeScreen();
  EXPECT_EQ(Record().CompletedMatchDataList.size(), 1u);
}

TEST_F(SeasonTest, ASaveThatWouldReplaceAnotherSavedMatchNamesItAndAsksFirst) {
  config.developer = false;  // No read-outs over the question.
  StartSeason("Rookie", "OWLS HIGH");
  KickOff("Play Ball");
  SaveAfterAPlay();
  const std::string season_match = Prefs().GetString(StringConstants::PlayerSavedDataPP);
  OpenMenu();
  KickOff("Quick Game");
  // Leaves the question open for the caller to answer. The short steps give the pause menu and the
  // question time to appear.
  const auto ask_to_save = [&] {
    MatchPlayer player(*game);
    while (!CanTap("3 Step")) player.Act();
    Tap("Pause");
    Step(0.5);
    Tap("Save");
    Step(0.5);
  };
  ask_to_save();
  EXPECT_TRUE(Sees("This replaces the\nmatch of week 1 that you saved")) << DescribeScreen();
  CheckLayout("save_replaces_another_match");
  Tap("No");
  // "No" must leave both the match and the note of its week untouched, and the pause menu still
  // open for the second try.
  EXPECT_EQ(Prefs().GetString(StringConstants::PlayerSavedDataPP), season_match);
  EXPECT_EQ(Prefs().GetString(StringConstants::SavedMatchOfSeasonPP), "week 1");
  Tap("Save");
  Step(0.5);
  Tap("Yes");
  WaitForScene(StringConstants::MAIN_MENU_UI_SCENE);
  Settle();
  EXPECT_NE(Prefs().GetString(StringConstants::PlayerSavedDataPP), season_match);
  // The saved match is now a quick game, so the note tying it to week 1 has to go with the match
  // it described.
  EXPECT_FALSE(Prefs().HasKey(StringConstants::SavedMatchOfSeasonPP));

  // A resumed match replaces only itself, and the question says nothing more.
  KickOff("Load Game");
  ask_to_save();
  EXPECT_TRUE(CanTap("Yes") && !Sees("This replaces")) << DescribeScreen();
}

}  // namespace
}  // namespace tevra
