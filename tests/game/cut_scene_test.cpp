// Cut-scenes, kicks and team looks, in the match scene.
#include "field/ball/ball.h"
#include "field/cutscenes/signals.h"
#include "field/cutscenes/spawner.h"
#include "field/kicks/kick_flight.h"
#include "field/looks/model_setup.h"
#include "match/game_controller.h"
#include "platform/animation/timeline.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

namespace tevra {
namespace {

using PlayEditorEnums::BodyType;
using PlayEditorEnums::TeamPlayers;

// The uprights stand at x = -3.08 and x = 3.08 on the goal plane; the next two values are heights
// there.
constexpr float kUpright = 3.08f;
constexpr float kCrossbar = 3.5f;
constexpr float kUprightTop = 14.5f;
/// Nearer an upright than this, a kick reads as neither good nor wide from behind the kicker.
constexpr float kClearOfUpright = 0.8f;

class CutScenes : public GameTest {
 protected:
  // Starts right in the match scene, where the intro is already running when a test begins.
  CutScenes() {
    Start(GameController::kSceneName);
    Step(0.1);
  }
  static GameController& Match() { return *GameController::Instance; }
  static TimeLinehandler& Spawner() { return *TimeLinehandler::Instance; }
  static Object& TheBall() { return *Ball::_instance->_Ball; }
  // Needs a cut-scene under way, as the parent has no child once the last one is removed.
  static Object& Running() { return Spawner().TimeLineParent->Child(0); }

  /// Every material but the skin, by the uniform and the kit that it shows.
  static void ExpectDressed(const Object& figure, bool as_opponent, bool quarterback) {
    const GameController& match = Match();
    const TexturePtr& uniform = as_opponent   ? (quarterback ? match.AITeamQBTexture : match.AITeamTexture)
                                : quarterback ? match.PlayerTeamQBTexture
                                              : match.PlayerTeamTexture;
    // Without a uniform, a slot that has no texture either would compare equal below and pass.
    ASSERT_TRUE(uniform);
    for (const Material& slot : MaterialsOf(figure, "Body")) {
      const bool skin = slot.name == "Skin";
      // A skin slot shows exactly one of the match's skins, and no other slot shows any.
      EXPECT_EQ(std::ranges::count(match.SkinTextures, slot.texture), skin ? 1 : 0);
      EXPECT_EQ(slot.texture == uniform, !skin);
      // Skin keeps the offset of the user's kit on an opponent too, since the shift would move it
      // off its picture's place.
      EXPECT_EQ(slot.uv_offset, KitOffset(as_opponent && !skin));
    }
    EXPECT_EQ(MaterialsOf(figure, "NamePlate")[0].texture,
              as_opponent ? match.AINameTexture : match.PlayerNameTexture);
    EXPECT_EQ(MaterialsOf(figure, "Number")[0].uv_offset, KitOffset(as_opponent));
  }
  static const std::vector<Material>& MaterialsOf(const Object& figure, std::string_view mesh) {
    return figure.FindBelow(mesh)->Get<MeshRenderer>()->materials;
  }
  // The build is used twice: it picks the meshes and, as a number, goes to SetMaterials. A row of
  // -1 stands for no row of the team's players.
  static ModelSetup& Dressed(BodyType build, int row, Wearer wearer) {
    Object& model = Object::Create("Model");
    const FigureMeshes meshes = AddFigure(model, build);
    model.Add<Animator>();
    auto& setup = model.Add<ModelSetup>(meshes);
    setup.SetMaterials(static_cast<int>(build), row, RequireResource<AnimatorController>(kExtraController),
                       wearer);
    return setup;
  }
};

TEST_F(CutScenes, TheIntroLeadsToAKickOffThatLeavesTheBallOnTheThirty) {
  EXPECT_EQ(Running().name, "Intro");
  EXPECT_FALSE(GameController::IsKickOffStarted);
  // Puts the ball away from where the kick-off has to leave it.
  TheBall().SetPosition({});
  WaitUntil([] { return Running().name == "KickOff"; });
  EXPECT_TRUE(GameController::IsKickOffStarted);
  WaitUntil([] { return Spawner().TimeLineParent->ChildCount() == 0; });
  // Yard lines count from midfield, so -20 is 50 - 20, the thirty of the test's name.
  EXPECT_EQ(Match().CurrentYardLine, -20);
  EXPECT_TRUE(Ball::_instance->IsVisible());
  // The cut-scene's own camera must have handed the picture back.
  EXPECT_EQ(Camera::Main()->object().name, "Main Camera");
}

TEST_F(CutScenes, EachEndsOnceWithinSecondsAndNobodyWalksIntoItsCamera) {
  using H = TimeLinehandler;
  // Fixed, so that the punts do not differ from run to run.
  Match().RandomPuntYardVal = 40;
  for (const auto play : {&H::PlayIntro, &H::PlayKickOff, &H::PlayKickOffHalfTime, &H::PlayKickOffReturn,
                          &H::PlayPunt, &H::PlayPuntReturn, &H::PlayPuntReturnIncomplete, &H::PlayGoalKick}) {
    int completions = 0;
    (Spawner().*play)([&] { ++completions; }, {});
    // One step brings in the new cut-scene, and the count then shows that the one before it is
    // gone.
    Step(0.1);
    ASSERT_EQ(Spawner().TimeLineParent->ChildCount(), 1);
    SCOPED_TRACE(Running().name);
    float nearest = 100;
    // Eighty steps of a tenth, so each cut-scene has about 8 seconds to hand back, and a second
    // call in that time is noticed too.
    for (int tenth = 0; tenth < 80; ++tenth) {
      Step(0.1);
      for (const auto& figure : Running().GetAllBelow<Animator>()) {
        // Measured from a point one unit above the figure's position, not from its feet.
        nearest = std::min(nearest,
                           Distance(figure->object().Position() + kUp, Camera::Main()->object().Position()));
      }
    }
    EXPECT_EQ(completions, 1);
    EXPECT_GT(nearest, 2);
  }
}

// Cut-scenes bring many figures close to the camera, and the big screen redraws its own picture of them in
// some of those frames.
TEST_F(CutScenes, NoFrameOfOneSpendsMoreThanTheTriangleBudget) {
  constexpr int kMostTriangles = 100'000;
  using H = TimeLinehandler;
  Match().RandomPuntYardVal = 40;
  for (const auto play : {&H::PlayIntro, &H::PlayKickOff, &H::PlayKickOffReturn, &H::PlayPunt,
                          &H::PlayPuntReturn, &H::PlayGoalKick}) {
    (Spawner().*play)([] {}, {});
    Step(0.1);
    SCOPED_TRACE(Running().name);
    int most = 0;
    // The big screen redraws at most once in this time, so each of these frames draws it too.
    for (int tenth = 0; tenth < 80 && Spawner().TimeLineParent->ChildCount() > 0; ++tenth) {
      Step(0.1);
      // The busiest frame counts, not the average.
      most = std::max(most, game->Draw().stats.triangles);
    }
    EXPECT_LE(most, kMostTriangles);
  }
}

TEST_F(CutScenes, AFaultyTimelineStillHandsBackExactlyOnce) {
  struct Fault {
    std::vector<float> completions_at;  ///< Of a cut-scene that lasts 2 seconds.
    int completions_after_one_second;
  };
  // With no signal at all, the end of the timeline has to hand back. Of the signals at 0.5 and 1.5
  // the first does and the second is ignored. Two signals at the very end count as one.
  const std::vector<Fault> faults{{{}, 0}, {{0.5f, 1.5f}, 1}, {{2, 2}, 0}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(testing::PrintToString(fault.completions_at));
    Spawner().Punt = [&fault](Object& root) {
      root.name = "Faulty";
      Timeline& timeline = root.Add<Timeline>();
      // An empty cue makes the timeline last 2 seconds even when it has no signals.
      timeline.AddCue(2, [] {});
      for (const float time : fault.completions_at) timeline.AddSignal(time, "CompleteTimelineCall");
      root.Add<TimelineEventsScript>();
    };
    int completions = 0;
    Spawner().PlayPunt([&] { ++completions; }, {});
    Step(1);
    EXPECT_EQ(completions, fault.completions_after_one_second);
    // Three seconds in all, which is past the end for every fault.
    Step(2);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(CutScenes, ARemovedSceneNeverCompletesAndTheSidesCanSwapColours) {
  // A call at any time, even after the removal, fails the test.
  Spawner().PlayKickOffReturn([] { ADD_FAILURE(); }, {});
  Step(1);
  // Swapped and then swapped back while the scene runs, so the second pass shows that nothing of
  // the first is left on the figures.
  for (const bool opponent_kicks : {true, false}) {
    Spawner().ChangeAiToOffence(opponent_kicks);
    const TimeLinePlayerRef& cast = *Running().Get<TimeLinePlayerRef>();
    ASSERT_EQ(cast.OffenceTeam.size(), 11u);
    ASSERT_EQ(cast.DefenceTeam.size(), 11u);
    // The quarterback is known by his name and wears his own uniform; the defence has none.
    for (const auto& man : cast.OffenceTeam) ExpectDressed(*man, opponent_kicks, man->name == "QB");
    for (const auto& man : cast.DefenceTeam) ExpectDressed(*man, !opponent_kicks, false);
  }
  Spawner().OffAll();
  // Long enough for the cut-scene to have reached its end, had it not been removed.
  Step(8);
}

TEST_F(CutScenes, AGoodKickIsSeenBetweenThePostsAndAMissOutsideThem) {
  for (int kick = 0; kick < 24; ++kick) {
    const bool good = Match().GoalChances = kick % 2 == 0;
    const auto line = static_cast<float>(kick * 2);
    SCOPED_TRACE(line);
    bool over = false;
    // The last kick may have left the ball beyond the goal plane, which would end the wait below
    // at once.
    TheBall().SetPosition({});
    Spawner().PlayGoalKick([&] { over = true; }, {0, 0, line});
    float height_at_line = 0;
    WaitUntil([&] {
      // Keeps the last height seen before the ball is a unit past the line, where it must already
      // have risen.
      if (TheBall().Position().z < line + 1) height_at_line = TheBall().Position().y;
      return TheBall().Position().z >= kGoalPlane;
    });
    // The cut-scene may not hand back before the ball has reached the posts.
    ASSERT_FALSE(over);
    EXPECT_GT(height_at_line, 2.4);
    const Vec3 ball = TheBall().Position();
    EXPECT_THAT(ball.y, testing::AllOf(testing::Gt(kCrossbar), testing::Lt(kUprightTop)));

    const auto seen_at = [](Vec3 point) { return Camera::Main()->WorldToScreen(point).value(); };
    const Vec2 seen = seen_at(ball);
    // Clamping changes a point outside the picture, so equality means that the ball is in view.
    EXPECT_EQ(seen, glm::clamp(seen, Vec2(0), Camera::Main()->PictureSize()));
    // Well clear of the uprights, on the side that the kick is to be seen.
    const float left = seen_at({-kUpright, ball.y, kGoalPlane}).x;
    const float right = seen_at({kUpright, ball.y, kGoalPlane}).x;
    // Turns the distance on the field into one on the screen. If the uprights are 616 pixels
    // apart, their 6.16 units make 100 pixels each, and the margin is 80.
    const float margin = kClearOfUpright * (right - left) / (2 * kUpright);
    if (good) {
      EXPECT_THAT(seen.x, testing::AllOf(testing::Gt(left + margin), testing::Lt(right - margin)));
    } else {
      EXPECT_TRUE(seen.x < left - margin || seen.x > right + margin)
          << seen.x << " between " << left << " and " << right;
    }
    WaitUntil([&] { return over; });
    EXPECT_LT(TheBall().Position().z, 68);
  }
}

TEST_F(CutScenes, APuntShowsTheHiddenBallAndSendsItUpTheField) {
  Match().RandomPuntYardVal = 36;
  TheBall().SetActive(false);
  Spawner().PlayPunt([] {}, {7, 0, -30});
  WaitUntil([] { return Ball::_instance->IsVisible(); });
  // Taken when the ball first shows, so the flight is measured from the punter and not from the
  // hidden ball's old place.
  const Vec3 from = TheBall().Position();
  // The punter stands 8.75 behind the line at -30.
  EXPECT_NEAR(from.z, -38.75, 0.6);
  Step(1.7);
  const Vec3 flown = TheBall().Position() - from;
  EXPECT_GT(flown.y, 8);
  // The ranges allow for a punt that varies: -0.2 to 10.2 across the field and 9.5 to 36.5 along
  // it.
  EXPECT_NEAR(flown.x, 5, 5.2);
  EXPECT_NEAR(flown.z, 23, 13.5);
}

TEST_F(CutScenes, FieldPlayersWearTheirSidesKitAndTheQuarterbackStaysTheSameMan) {
  for (const BodyType build : {BodyType::FatBodyType, BodyType::MediumBodyType, BodyType::ThinBodyType}) {
    for (const bool opponent : {false, true}) {
      const Object& figure = Dressed(build, static_cast<int>(TeamPlayers::WR), {opponent}).object();
      ExpectDressed(figure, opponent, false);
      // A receiver's number is from 80 to 89.
      EXPECT_THAT(MaterialsOf(figure, "Number")[0].texture->name,
                  testing::MatchesRegex("JerseyNumers/8[0-9]"));
    }
  }
  ExpectDressed(Dressed(BodyType::MediumBodyType, -1, {}).object(), false, false);

  const Object& first = Dressed(BodyType::MediumBodyType, 0, {.quarterback = true}).object();
  ExpectDressed(first, false, true);
  // Set after the first quarterback is dressed, so the stance is checked on the later ones, whose
  // looks must not change with it.
  Match().ShowUnderPaas = true;
  // Each later model is compared with the first, so a skin or number chosen anew for one of them
  // would show.
  for (int play = 0; play < 5; ++play) {
    const ModelSetup& later = Dressed(BodyType::MediumBodyType, 0, {.quarterback = true});
    EXPECT_EQ(MaterialsOf(later.object(), "Body"), MaterialsOf(first, "Body"));
    EXPECT_EQ(MaterialsOf(later.object(), "Number"), MaterialsOf(first, "Number"));
    EXPECT_EQ(later.MyStance, AnimationEnums::StanceIntInum::UnderCenterStance);
  }
}

}  // namespace
}  // namespace tevra
