/*
 * Runs the play picker in the real match scene and checks that the coverage put on the field
 * agrees with the question asked about it. The sweep goes through books, plays, hash marks,
 * formations, situations and weighted families, rewriting the live probability tables so that each
 * draw has one possible result. The remaining tests damage the playbook or the tables on purpose,
 * watch whether diagrams are released, and run the developer keys. They share the scene's
 * singletons, so the ball's spot and hash mark have to be set before a list is opened or a
 * coverage picked.
 */
#include "match/play_caller.h"

#include "field/field_size.h"
#include "match/calling/play_item.h"
#include "match/match_test.h"
#include "platform/text/strings.h"
#include "support/sweep.h"

namespace tevra {
namespace {

using EnumData::typesOfDifficulty;

struct Situation {
  int down, yards_to_go, yard_line;
};
/// One for each condition, from the user's goal line on, and the far end of each red-zone band.
constexpr Situation kSituations[] = {{1, 10, -40}, {2, 4, 0},  {3, 9, 20}, {4, 2, 35},
                                     {1, 10, 40},  {2, 5, 45}, {3, 1, 49}};

struct Item {
  std::string id, label;
};

class PlayCaller : public MatchTest {
 protected:
  static PlayManger& Caller() { return *PlayManger::Instance; }
  static PlayBooksData& Playbook() { return ClassReferencesData::instance->playBooksData(); }

  // Doomed rows still hang under the parent after a list has been replaced, so they are skipped;
  // otherwise old and new entries would be counted together.
  static std::vector<Item> Listed() {
    std::vector<Item> items;
    for (const Object* child : Caller().PlaysParent->Children()) {
      const PlayPrefabScirpt& item = *child->Get<PlayPrefabScirpt>();
      if (!child->IsDoomed()) items.push_back({item.ID, item.Name->text});
    }
    return items;
  }
  static void PutBallOn(BallHashPos hash) {
    Match()._ballHashPos = hash;
    // The array is indexed by the enum's numeric value, so its order must stay left, right,
    // middle.
    Match()._xLastValueOfball =
        std::array{Match().LeftHashMarkLinePos, Match().RightHashMarkLinePos, 0.0f}[int(hash)];
    // The one outcome after which the ball keeps its hash mark.
    Match().CurrentEvent = EventState::Incomplete;
  }
};

class PlaybookSweep : public PlayCaller, public testing::WithParamInterface<typesOfDifficulty> {
 protected:
  int Level() const { return static_cast<int>(GetParam()); }

  // Returns the list inside the live match tables, not a copy, so that writing to it steers the
  // next draw. Near the goal line the list depends on the condition alone; elsewhere it also
  // depends on the called formation.
  WeightedFamilies& FamiliesFor(const Item& formation) {
    auto& table = MatchTables().playSelectionData.at(Level());
    const int condition = PlayManger::PlayConditionIndex();
    if (PlayManger::isEndZone()) return table.ConditionPlayEndZoneAlgo.at(condition).coverDataForPlayAlgo;
    const WeightedFamilies* found =
        FamiliesAgainst(table.ConditionPlayAlgo.at(condition),
                        {Caller().SelectedBook, Caller().CurrentSelectedPlay, formation.id, ""});
    if (!found) throw std::runtime_error("No list for " + formation.id);
    // The cast takes off only the const that the lookup adds; the table itself is reached through
    // a mutable reference.
    return const_cast<WeightedFamilies&>(*found);
  }

  /// Gives each family of the list all of the weight in turn.
  void CheckEveryFamily(const Item& formation) {
    WeightedFamilies& families = FamiliesFor(formation);
    // This copy drives the loop and restores the list at the end. A failed assertion in CheckPick
    // returns from CheckPick alone, so the restore still runs.
    const WeightedFamilies authored = families;
    // 99 is the highest draw. Weights that add up to 99 or less would leave it without a family.
    ASSERT_TRUE(FamilyForDraw(authored, 99)) << formation.id;
    for (const auto& wanted : authored) {
      if (wanted.ChancePercentage == 0) continue;
      // Weights of 40 and 60, for example, become 100 and 0 and then 0 and 100, so whatever number
      // is drawn, the wanted family comes out.
      for (auto& row : families) row.ChancePercentage = row.CoverName == wanted.CoverName ? 100 : 0;
      CheckPick(formation, wanted.CoverName);
    }
    families = authored;
  }

  void CheckPick(const Item& formation, const std::string& family) {
    // Capturing starts just before the pick, so a fallback logged by an earlier pick cannot fail
    // this one.
    const LogCapture log;
    Caller().CurrentSelectedFormationPlay = formation.id;
    Caller().PlayDisplayName = formation.label;
    const int chosen = Caller().SelectCoverageForPlay(Level());
    ASSERT_GE(chosen, 0) << formation.id;
    const std::string coverage = Playbook().levels[Level()].coverages[chosen].Name;
    const QuestionData& question = QuestionAnswerManager::Instance->CurrentQuesData;
    ASSERT_FALSE(log.Contains("Random Cover")) << formation.id << " against " << family;
    ASSERT_EQ(question.CorrentAnswer, family);
    // Brings both spellings together: COVER 2 becomes COV-2- and OFF MAN becomes OFF MAN-. The
    // closing dash keeps COVER 2 from matching a COV-2 MAN- coverage.
    ASSERT_TRUE(Contains(Replaced(coverage, "OFF-MAN", "OFF MAN"), Replaced(family, "ER ", "-") + "-"))
        << coverage;
    ASSERT_EQ(std::set(question.AllOptions.begin(), question.AllOptions.end()).size(), 4u);
    // Putting both teams on the field is slow, so only a share of the picks go that far.
    if (picks_++ % std::max(1, 53 / SweepSize(1)) == 0) CheckLineUp(formation);
  }

  void CheckLineUp(const Item& formation) {
    ASSERT_TRUE(Caller().OnFormationPlayClick(formation.id, formation.label));
    // The sign gives the side of the ball: the offence must stand at a smaller z than the ball and
    // the defence at a larger one. A player level with the ball fails too.
    for (const auto& [team, side] :
         {std::pair{Match().OffencePlayerParent, -1}, {Match().DefencePlayerParent, 1}}) {
      ASSERT_EQ(team->ChildCount(), 11);
      for (const Object* player : team->Children()) {
        const Vec3 spot = player->Position();
        ASSERT_TRUE(std::abs(spot.x) < kSideline && std::abs(spot.z) < kEndLine &&
                    (spot.z - BallPosition().z) * side > 0)
            << formation.id << " against " << Caller().SelectedCoverName << ": a player at " << ToString(spot)
            << " with the ball at " << ToString(BallPosition());
      }
    }
    PlayManger::CLearData();
    // The play clock is paused before the frame runs, so that it does not go on counting between
    // picks.
    Clocks().PausePlayClockTime();
    game->Frame();
  }

  void CheckPlay(const std::string& play) {
    for (const BallHashPos hash :
         {BallHashPos::LEFTHASHMARK, BallHashPos::RIGHTHASHMARK, BallHashPos::MIDDLE}) {
      // The hash mark comes before the click because the formations listed for a play depend on
      // where the ball lies.
      PutBallOn(hash);
      Caller().OnPlaysClick(play);
      const std::vector<Item> formations = Listed();
      ASSERT_GE(formations.size(), 4u) << play;
      for (const Situation& situation : kSituations) {
        Situate(situation.down, situation.yards_to_go, situation.yard_line);
        // An assertion that fails inside a helper leaves just that helper. This wrapper passes the
        // failure up, so the sweep stops at the first bad pick.
        for (const Item& formation : formations) ASSERT_NO_FATAL_FAILURE(CheckEveryFamily(formation));
      }
    }
  }

  int picks_ = 0;
};

TEST_P(PlaybookSweep, EveryCallMeetsTheCoverageThatItsQuestionAsksFor) {
  Enter(GameModeEnum::SeasonMode, GetParam());
  ReachPicker();
  Clocks().StopTimer();
  for (const auto open : {&PlayManger::On3StepPlaybookClick, &PlayManger::On5StepPlaybookClick,
                          &PlayManger::On7StepPlaybookClick, &PlayManger::OnPlayActionStepPlaybookClick}) {
    (Caller().*open)();
    for (const Item& play : Listed()) ASSERT_NO_FATAL_FAILURE(CheckPlay(play.id));
  }
  RecordProperty("picks", picks_);
  // Guards against an empty sweep: if the lists came up empty, the loops would check nothing and
  // the test would pass.
  EXPECT_GT(picks_, 1000);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaybookSweep,
                         testing::Values(typesOfDifficulty::Rookie, typesOfDifficulty::Collegiate,
                                         typesOfDifficulty::AllPro),
                         [](const auto& level) { return NameOf(level.param); });

TEST_F(PlayCaller, CopesWithAnUntidyPlaybook) {
  KickOff();
  PutBallOn(BallHashPos::LEFTHASHMARK);
  std::ranges::reverse(Playbook().playBooks[0].plays);
  Tap("3 Step");
  EXPECT_TRUE(std::ranges::is_sorted(Listed(), {}, &Item::id));

  // With the ball on the left hash mark, the RAY button opens the formations stored under LOU,
  // which is why that entry is altered here.
  const int lou = Caller().GetIndexInPlayList("LOU");
  auto& formations =
      ClassReferencesData::instance->playBooksData_plays().playBooks[0].plays[lou].formationPlayData;
  formations.resize(4);
  formations[1].hashDats = formations[0].hashDats;
  formations[2].Name = "DICE LT LOU";
  for (auto& diagram : formations[3].hashDats) diagram.PlayImage.clear();
  Tap("RAY");
  // Four entries give two rows: one for the first two, which share their diagrams, and one for the
  // last, kept although its images are blank. The entry named DICE LT LOU is left out.
  ASSERT_EQ(Listed().size(), 2u);
  EXPECT_EQ(Listed()[1].label, formations[3].Name);

  // A question needs four different options and three families cannot fill it, so the call is
  // refused and the picker stays usable.
  MatchTables().AllCoverageList.resize(3);
  Tap("PlayItem");
  EXPECT_FALSE(Match().HasPlayers());
  EXPECT_TRUE(CanTap("PlayItem"));
}

TEST_F(PlayCaller, AsksForTheCoverageOnTheFieldWhenTheDrawnFamilyHasNone) {
  KickOff();
  // Only off-man coverages are left at the level, and the tables never draw that family.
  std::erase_if(Playbook().levels[0].coverages,
                [](const auto& coverage) { return !Contains(coverage.Name, "OFF-MAN"); });
  GameVariableData::PlaySelectionAlgo& tables = MatchTables().playSelectionData[0];
  // Changes the name and leaves the weight, so the draws still land on a row, but on a family that
  // has no coverage left.
  const auto never_off_man = [](WeightedFamilies& families) {
    for (auto& row : families) row.CoverName = row.CoverName == "OFF MAN" ? "COVER 3" : row.CoverName;
  };
  for (auto& condition : tables.ConditionPlayAlgo)
    for (auto& entry : condition.PlayAlgoCoverageData) never_off_man(entry.coverDataForPlayAlgo);
  for (auto& band : tables.ConditionPlayEndZoneAlgo) never_off_man(band.coverDataForPlayAlgo);

  for (const int yard_line : {0, 40}) {
    Situate(1, 10, yard_line);
    const LogCapture log;
    Tap("3 Step");
    Tap("STICK");
    Tap("PlayItem");
    WaitFor("Swipe up");
    EXPECT_TRUE(log.Contains("Random Cover")) << yard_line;
    EXPECT_TRUE(Contains(Caller().SelectedCoverName, "OFF-MAN")) << yard_line;
    // The right answer has to follow the coverage that was really chosen, not the family that was
    // drawn, or the user would be marked wrong for reading the field correctly.
    EXPECT_EQ(QuestionAnswerManager::Instance->CurrentQuesData.CorrentAnswer, "OFF MAN") << yard_line;
    EXPECT_EQ(Caller().QuesCoverName, "OFF MAN") << yard_line;
    // The timeout calls off the lined-up play and brings the picker back for the next yard line.
    Tap("Timeout");
    Tap("Continue");
  }
}

TEST_F(PlayCaller, TheDiagramsOfAFormationListGoWhenItIsLeft) {
  KickOff();
  const auto listed_diagrams = [] {
    // Weak pointers watch the textures without owning them; shared ones would keep the diagrams
    // alive and defeat the test.
    std::vector<std::weak_ptr<Texture>> diagrams;
    for (const Object* child : Caller().PlaysParent->Children())
      diagrams.emplace_back(child->Get<PlayPrefabScirpt>()->PlayImage->texture);
    return diagrams;
  };
  const auto all_gone = [](const std::vector<std::weak_ptr<Texture>>& diagrams) {
    return std::ranges::all_of(diagrams, &std::weak_ptr<Texture>::expired);
  };
  // Back to the books, and then as far as a chosen formation.
  for (const std::string leave : {"Back", "PlayItem"}) {
    Tap("3 Step");
    // Not the first play, whose diagram may also be the book's cover.
    Tap(Listed().at(1).label);
    const auto diagrams = listed_diagrams();
    // Shows that the diagrams were loaded to begin with, as expired pointers would also satisfy
    // the check below.
    ASSERT_FALSE(diagrams.empty() || all_gone(diagrams));
    Tap(leave);
    Step(0.1);
    EXPECT_TRUE(all_gone(diagrams)) << leave;
  }
  EXPECT_TRUE(Match().HasPlayers());
}

TEST_F(PlayCaller, TheDevelopersSweepsWalkThePlaybook) {
  config.developer = true;
  KickOff();
  for (auto& level : Playbook().levels) level.coverages.resize(3);
  // Coverage 2 of the second level is now one player short. The log is expected to name index 2
  // and not the intact index 1.
  Playbook().levels[1].coverages[2].playPlayerData.pop_back();
  const LogCapture log;
  Key("F1");
  Step(0.5);
  EXPECT_TRUE(log.Contains("2<<--Coverage list index"));
  EXPECT_FALSE(log.Contains("1<<--Coverage list index"));

  Key("A");
  Step(3);
  EXPECT_TRUE(log.Contains("PLAY ACTION-----:Selected play:---" + Playbook().playBooks[3].plays[7].Name));
  EXPECT_FALSE(log.Contains("THREE STEP-----"));
  EXPECT_FALSE(Match().HasPlayers());
}

}  // namespace
}  // namespace tevra
