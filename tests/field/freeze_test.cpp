// The frozen picture: it shows the whole defence, and the defence stands as the answer says.
#include <map>
#include <set>

#include "coach.h"
#include "field/ball/ball.h"
#include "field/cameras/play_camera.h"
#include "field/field_size.h"
#include "match/match_context.h"
#include "match/play_caller.h"
#include "match/rules/series.h"
#include "platform/render/camera.h"
#include "support/game_test.h"
#include "support/play_stage.h"
#include "support/sweep.h"

namespace tevra {
namespace {

using Level = EnumData::typesOfDifficulty;

constexpr int kLastOpenYardLine = 35;
const std::array<glm::ivec2, 3> kScreens{{{960, 720}, {1280, 720}, {1680, 720}}};

/// Each level adds to those before it.
const std::array<std::string, 12> kFamilies{
    "COVER 0", "COVER 1", "OFF MAN",       "COVER 2",        "COVER 2 MAN",   "COVER 3",
    "COVER 4", "COVER 6", "COVER 3 CLOUD", "COVER 1 ROBBER", "COVER 2 TAMPA", "COVER 3 BUZZ"};
// How many of kFamilies a level may use, counted from the front: level 0 ends with COVER 4, level
// 1 adds COVER 6 and COVER 3 CLOUD, level 2 takes all twelve. Reordering kFamilies therefore moves
// families between levels.
constexpr std::array kFamiliesAtLevel{7, 9, 12};

struct Case {
  Level level;
  BallHashPos hash;
  std::string formation;
  std::string family;
};

// Cuts formation_play where the play's own name begins, so whatever stands between the two stays
// with the formation. If the name does not occur in it, find gives npos and the whole string comes
// back.
std::string FormationOf(const PlayCall& call) {
  return call.formation_play.substr(0, call.formation_play.find(call.play));
}

/// Every level, hash mark, formation and family, shuffled so that any first part is a fair sample.
std::vector<Case> AllCases(Random& random) {
  // The set drops repeats and sorts the names, so the order of the cases does not hang on the
  // order of AllCalls.
  std::set<std::string> formations;
  for (const PlayCall& call : PlayStage::AllCalls()) formations.insert(FormationOf(call));
  std::vector<Case> cases;
  for (int level = 0; level < std::ssize(kFamiliesAtLevel); ++level) {
    for (int hash = 0; hash < 3; ++hash) {
      for (const std::string& formation : formations) {
        for (const std::string& family : std::span(kFamilies).first(kFamiliesAtLevel[level])) {
          cases.push_back({static_cast<Level>(level), static_cast<BallHashPos>(hash), formation, family});
          // Shuffles while it builds: the new case changes places with a random one, possibly
          // itself. The upper end of random.Int is left out, so with three cases the index is 0, 1
          // or 2.
          std::swap(cases.back(), cases[random.Int(0, static_cast<int>(cases.size()))]);
        }
      }
    }
  }
  return cases;
}

/// Any play from the case's formation.
PlayCall DrawCallFor(const Case& wanted, Random& random) {
  // Draws again until the formation fits, without a limit, so the formation must be one that
  // DrawCall can yield.
  PlayCall call = PlayStage::DrawCall(random);
  while (FormationOf(call) != wanted.formation) call = PlayStage::DrawCall(random);
  call.level = wanted.level;
  call.hash = wanted.hash;
  return call;
}

/// Outside the red zone the defence now calls nothing else.
void ForceFamily(const std::string& family) {
  for (auto& level : MatchTables().playSelectionData) {
    for (auto& condition : level.ConditionPlayAlgo) {
      for (auto& formation : condition.PlayAlgoCoverageData) {
        formation.coverDataForPlayAlgo.resize(1);
        formation.coverDataForPlayAlgo[0].CoverName = family;
        formation.coverDataForPlayAlgo[0].ChancePercentage = 100;
      }
    }
  }
}

// Measures everything from the given ball. With the ball at x 4 the middle of the field is at -4,
// and a man at x 1 stands at -3 across. DeltaAngle turns a yaw of 270 into -90.
FrozenField LookAtField(Vec3 ball) {
  FrozenField field{.middle = -ball.x, .room = kEndLine - ball.z};
  for (const AllPlayerScriptRef* player : PlayStage::Players()) {
    const Vec3 spot = player->MyChild->Position() - ball;
    (player->playerMovement_AI->IsDefender() ? field.defence : field.offence)
        .push_back({spot.x, spot.z, DeltaAngle(0, player->MyChild->Yaw())});
  }
  return field;
}

std::string Describe(const std::vector<Figure>& team) {
  std::string text;
  for (const Figure& man : team)
    text += fmt::format(" ({:.1f} {:.1f} {:.0f})", man.across, man.depth, man.facing);
  return text;
}

// GoogleTest makes a new fixture for each test, so a test starts with its own stage, the counts at
// zero and the random numbers at seed 1 again.
class FreezeTest : public GameTest {
 protected:
  FreezeTest() {
    Start(GameController::kSceneName);
    stage.emplace(*game);
  }

  /// Runs the play to the question, and notes whether the coach answers it.
  void AskCoach(const PlayCall& call) {
    stage->LineUp(call);
    // Read before the play runs, because the figures are measured from where the ball lay at the
    // line-up, wherever it is when the question opens.
    const Vec3 ball = BallPosition();
    // Now and then long enough for the defence to creep.
    stage->Run(random.Int(0, 3) == 0 ? random.Float(2, 7) : 0);
    stage->RunToQuestion();
    const FrozenField field = LookAtField(ball);
    const std::string named = NameCoverage(field);
    ++asked;
    if (named == PlayManger::Instance->QuesCoverName) return;
    misreads.push_back(fmt::format("{} taken for {} in {}\n  defence{}\n  offence{}",
                                   PlayManger::Instance->SelectedCoverName, named, Describe(call),
                                   Describe(field.defence), Describe(field.offence)));
  }

  // With 150 questions, 2 misreads give 0.987 and meet a share of 0.98, while 4 give 0.973 and
  // fail. With none asked, 0/0 is not a number and the comparison fails too. Misreads are printed
  // even when the share is met.
  void ExpectCoachIsRight(double share) {
    const double right = 1 - static_cast<double>(misreads.size()) / asked;
    for (const std::string& misread : misreads) fmt::print("{}\n", misread);
    fmt::print("{} of {} misread, {:.1f}% right\n", misreads.size(), asked, 100 * right);
    EXPECT_GE(right, share);
  }

  std::optional<PlayStage> stage;
  Random random{1};
  int asked = 0;
  std::vector<std::string> misreads;
};

TEST_F(FreezeTest, ACoachNamesTheFamilyInTheOpenField) {
  const std::vector<Case> cases = AllCases(random);
  fmt::print("{} cases in all\n", cases.size());
  for (int i = 0; i < SweepSize(150); ++i) {
    const Case& next = cases[i % cases.size()];
    PlayCall call = DrawCallFor(next, random);
    call.yard_line = random.Int(-48, kLastOpenYardLine + 1);
    ForceFamily(next.family);
    AskCoach(call);
    // Had the defence called something else, the coach's score would say nothing about this
    // family, so the test stops here.
    ASSERT_EQ(PlayManger::Instance->QuesCoverName, next.family);
  }
  ExpectCoachIsRight(0.98);
}

TEST_F(FreezeTest, ACoachNamesWhatTheDefenceCallsInTheRedZone) {
  for (int i = 0; i < SweepSize(70); ++i) {
    PlayCall call = PlayStage::DrawCall(random);
    call.yard_line = kLastOpenYardLine + 1 + i % 14;
    AskCoach(call);
  }
  ExpectCoachIsRight(0.9);
}

// A yard from the goal line the end line squeezes every depth, and the deep men must still stand apart.
TEST_F(FreezeTest, ACoachNamesWhatTheDefenceCallsAtTheGoalLine) {
  for (int i = 0; i < SweepSize(40); ++i) {
    PlayCall call = PlayStage::DrawCall(random);
    call.yard_line = kGoalLine - 1;
    AskCoach(call);
    // The panel slides in.
    stage->Run(0.5);
    Shot(fmt::format("goal_line_{:02} {}", i, PlayManger::Instance->QuesCoverName));
  }
  ExpectCoachIsRight(0.9);
}

/// Whether the line from the eye to the point passes through a player's body, taken as two balls.
bool Hides(const AllPlayerScriptRef& player, Vec3 eye, Vec3 point) {
  constexpr float kBodyRadius = 0.25f;
  return std::ranges::any_of(std::array{"Hips", "Head"}, [&](const char* bone) {
    const Vec3 part = player.MyChild->FindBelow(bone)->Position();
    // The value along is how far down the line of sight the body part lies, and eye + sight *
    // along is the point of that line nearest to it. With the target 20 yards off, a head 12 yards
    // along and 0.2 aside hides it; one 0.3 aside, or 21 yards along, does not.
    const Vec3 sight = Normalized(point - eye);
    const float along = glm::dot(part - eye, sight);
    return along < Distance(eye, point) && Distance(eye + sight * along, part) < kBodyRadius;
  });
}

void ExpectDefenceInSight() {
  /// The pixels to a yard at which a helmet still shows its face mask, on a screen 720 high.
  constexpr float kSmallestYard = 15;
  const Camera& camera = *Camera::Main();
  const PanelCover panels;
  for (const AllPlayerScriptRef* player : PlayStage::Players()) {
    if (!player->playerMovement_AI->IsDefender()) continue;
    SCOPED_TRACE(NameOf(player->playerMovement_AI->MyRole));
    const Vec3 feet = player->MyChild->Position();
    const Vec3 head = player->MyChild->FindBelow("Head")->Position();
    for (const Vec3& point : {feet, head + kUp * 0.3f}) {
      const Vec2 pixel = camera.WorldToScreen(point).value_or(Vec2{-1});
      // A pixel equals its own clamp when it lies within the screen, and the (-1, -1) of a point
      // that cannot be projected does not. On failure ASSERT leaves this function but not the
      // test, so the play's remaining defenders are passed over.
      ASSERT_EQ(pixel, glm::clamp(pixel, Vec2{}, ScreenSize())) << "out of the frame";
      // The two count y from opposite edges: 700 on a screen 720 high becomes 20.
      EXPECT_FALSE(panels.Covers({pixel.x, ScreenSize().y - pixel.y}));
    }
    // A step along the camera's own right brings the point no nearer to the camera's plane, so the
    // yard shows its full width whichever way the camera is turned.
    const Vec3 yard_aside = feet + camera.object().Rotation() * kRight;
    EXPECT_GE(camera.WorldToScreen(yard_aside)->x - camera.WorldToScreen(feet)->x, kSmallestYard);
  }
}

bool IsADefenderHidden() {
  const Vec3 eye = Camera::Main()->object().Position();
  const std::vector<AllPlayerScriptRef*> players = PlayStage::Players();
  return std::ranges::any_of(players, [&](const AllPlayerScriptRef* player) {
    const auto hidden = [&](const char* bone) {
      const Vec3 point = player->MyChild->FindBelow(bone)->Position();
      return std::ranges::any_of(players,
                                 [&](auto* other) { return other != player && Hides(*other, eye, point); });
    };
    return player->playerMovement_AI->IsDefender() && hidden("Head") && hidden("Hips");
  });
}

TEST_F(FreezeTest, AllElevenDefendersAreInSightWhenTheQuestionOpens) {
  const std::vector<Case> cases = AllCases(random);
  const int plays = SweepSize(98);
  int with_one_hidden = 0;
  for (int i = 0; i < plays; ++i) {
    const Case& next = cases[i % cases.size()];
    PlayCall call = DrawCallFor(next, random);
    // 37 and 98 share no factor, so 98 plays in a row meet each yard line from -48 to 49 once:
    // -48, -11, 26, -35 and so on. Beyond 35 the forced family need not be the one called, so this
    // test does not assert it.
    call.yard_line = -48 + i * 37 % 98;
    const glm::ivec2& screen = kScreens[i % kScreens.size()];
    const std::string play = fmt::format("{} against {}, {} wide", Describe(call), next.family, screen.x);
    SCOPED_TRACE(play);
    game->engine().Resize(screen);
    ForceFamily(next.family);
    stage->LineUp(call);
    stage->RunToQuestion();
    const Vec3 eye = Camera::Main()->object().Position();
    // The panel slides in.
    stage->Run(0.5);
    EXPECT_LT(Distance(Camera::Main()->object().Position(), eye), 0.2f) << "the camera came late";
    ExpectDefenceInSight();
    if (IsADefenderHidden()) {
      ++with_one_hidden;
      fmt::print("a defender is hidden in play {}, {}\n", i, play);
    }
    Shot(fmt::format("freeze_{:02} {}", i, PlayManger::Instance->QuesCoverName));
  }
  // Now and then a receiver crosses right in front of a man at the very moment of the freeze, and no camera
  // that is at rest can help it. His ring still shows him.
  fmt::print("a defender was hidden in {} of {} plays\n", with_one_hidden, plays);
  // This is whole-number division: out of 98 plays none may have a hidden defender, out of 1000
  // two may.
  EXPECT_LE(with_one_hidden, plays / 500);
}

TEST_F(FreezeTest, TheCameraGlidesToTheQuestionAndBackToThePlay) {
  for (const auto view : {EnumData::typesOfView::BOXVIEW, EnumData::typesOfView::HELMETVIEW}) {
    PlayCall call = PlayStage::AllCalls().front();
    call.view = view;
    // The watch set in the round before refers to a last that no longer exists, so it must be
    // cleared before the stage runs again.
    stage->watch = nullptr;
    stage->LineUp(call);
    stage->Run(0.1);
    const Ref<Camera> play_camera = CameraClass::_Inst->object().Get<Camera>();
    Pose last{Camera::Main()->object().Position(), Camera::Main()->object().Rotation()};
    stage->watch = [&last] {
      const Object& eye = Camera::Main()->object();
      // The exchange hands back the position of the call before and stores the new one, so the
      // limit holds from call to call and a sudden cut between cameras would break it.
      EXPECT_LT(Distance(eye.Position(), std::exchange(last.position, eye.Position())), 1.2f);
      EXPECT_LT(AngleBetween(eye.Rotation(), std::exchange(last.rotation, eye.Rotation())), 3);
    };
    stage->RunToQuestion();
    stage->Answer(EventState::Complete);
    stage->Run(1.5);
    EXPECT_EQ(Camera::Main().Get(), play_camera.Get());
  }
  stage->watch = nullptr;
}

}  // namespace
}  // namespace tevra
