// Single plays in the match scene.
#include "field/ball/ball.h"
#include "field/behaviour/director.h"
#include "field/cameras/play_camera.h"
#include "field/match_link.h"
#include "field/routes/route_runner.h"
#include "support/game_test.h"
#include "support/play_stage.h"

namespace tevra {
namespace {

using enum EventState;

// Each test gets a freshly started match scene, a stage that drives one play in it, and a copy of
// the first play call, which a test may change before lining up.
class PlayTest : public GameTest {
 protected:
  // The stage is built from the started game, so Start has to come first. That is also why the
  // stage is an optional: it stays empty until then.
  PlayTest() {
    Start(GameController::kSceneName);
    stage.emplace(*game);
    call = PlayStage::AllCalls().front();
  }

  // Lines up whatever `call` holds at that moment, so changes to it must be made before this. The
  // play is left running just after the answer, for the test to carry on.
  void RunToAnswer(EventState outcome) {
    stage->LineUp(call);
    stage->RunToQuestion();
    stage->Answer(outcome);
  }
  static int Count(const std::function<bool(AllPlayerScriptRef&)>& counts) {
    return static_cast<int>(
        std::ranges::count_if(PlayStage::Players(), [&](auto* rig) { return counts(*rig); }));
  }

  std::optional<PlayStage> stage;
  PlayCall call;
};

TEST_F(PlayTest, ADragLooksAroundInTheHelmetAndOnlyALongSwipeUpSnaps) {
  call.view = EnumData::typesOfView::HELMETVIEW;
  stage->LineUp(call);
  Step(2);
  const Object& camera = CameraClass::_Inst->object();
  EXPECT_LT(Distance(camera.Position(), QuarterbackModel().FindBelow("Head")->Position()), 0.3f);
  // 100 pixels to the right turn the view from 0 to 345, which is 15 degrees. At that rate the
  // 1100 pixels back would turn it by 165, but the view stops at 70.
  Drag({500, 400}, {600, 400});
  EXPECT_NEAR(camera.Yaw(), 345, 0.1f);
  Drag({1200, 400}, {100, 400});
  EXPECT_NEAR(camera.Yaw(), 70, 0.1f);

  // Screen y grows downwards, so the first drag goes down. The next goes up by exactly 150 pixels,
  // which is still too short; 151 is enough.
  Drag({640, 300}, {640, 600});
  Drag({640, 500}, {640, 350});
  EXPECT_FALSE(Match().BallSnapped);
  Drag({640, 500}, {640, 349});
  EXPECT_TRUE(Match().BallSnapped);
}

TEST_F(PlayTest, UnderCentreTheQuarterbackWaitsForTheSnapAndTheLinesLockOn) {
  // The list needs a name because a search through a temporary would return no usable iterator. It
  // must contain a call under centre, as the result is dereferenced at once.
  const std::vector<PlayCall> calls = PlayStage::AllCalls();
  stage->LineUp(*std::ranges::find_if(calls, &PlayCall::under_centre));
  Step(5);
  EXPECT_EQ(Ball::_instance->Carrier->playerMovement_AI->MyRole, TeamPlayers::C);
  stage->RunToQuestion();
  EXPECT_EQ(Ball::_instance->Carrier->playerMovement_AI->MyRole, TeamPlayers::QB);
  EXPECT_GE(Count([](AllPlayerScriptRef& rig) { return rig.animator->StateName() == "Block"; }), 8);
}

TEST_F(PlayTest, AFailedTackleLetsTheCarrierRunOnToTheNextOne) {
  Match().FailTackle = true;
  RunToAnswer(Complete);
  // The first tackle uses up the flag, so its change to false marks the moment at which the
  // carrier has to be still running.
  stage->RunUntil([] { return !Match().FailTackle; }, 10, "the first tackle");
  EXPECT_FALSE(Ball::_instance->Carrier->collisionDetectionScript->isPlayingTackle);
  stage->RunToEnd();
  EXPECT_TRUE(Ball::_instance->Carrier->state_Machine_AI->HasBeenTackled);
  EXPECT_EQ(Whistle::overdue_plays, 0);
}

TEST_F(PlayTest, APassIntoTheEndZoneScoresOnlyOnceItIsCaught) {
  call.yard_line = 49;
  RunToAnswer(Complete);
  stage->RunToEnd();
  EXPECT_TRUE(Match().isTouchDown);
  EXPECT_EQ(&Ball::_instance->Carrier->object(), AMovementAI::_instance->BallRecevier.Get());
}

TEST_F(PlayTest, APassIsTracedAsItReachesTheCatchersHands) {
  constexpr char kTrace[] = "Ball Entered!!!";
  for (const EventState outcome : {Complete, Intercept}) {
    RunToAnswer(outcome);
    // The log starts after the answer and anew for each outcome, so a trace from the earlier pass
    // cannot count.
    const LogCapture log;
    std::optional<float> from_hands;
    stage->watch = [&] {
      // Keeps only the distance on the first frame that shows the trace; later frames would
      // measure a ball already held.
      if (from_hands || !GameController::HasBallThrown || !log.Contains(kTrace)) return;
      const Object& hands = *AMovementAI::_instance->Catcher().Child(0).FindBelow("CatchPos");
      from_hands = Distance(Ball::_instance->object().Position(), hands.Position());
    };
    stage->RunToEnd();
    // The watch refers to locals of this round, so it must go before they do: the next round would
    // call it while lining up.
    stage->watch = nullptr;
    ASSERT_TRUE(from_hands) << NameOf(outcome);
    // The sphere and the ball only just touch on the frame that it comes in.
    EXPECT_LT(*from_hands, 0.6f) << NameOf(outcome);
  }
}

TEST_F(PlayTest, APlayThatWillNotEndIsWhistledDeadAndCounted) {
  RunToAnswer(Fumble);
  // With no defender active, nobody is left to end the play, and only the time limit can.
  for (Object* defender : Match().DefencePlayerParent->Children()) defender->SetActive(false);
  const LogCapture log;
  EXPECT_NEAR(stage->RunToEnd(), Whistle::kLongestPlaySeconds, 0.1);
  EXPECT_EQ(Whistle::overdue_plays, 1);
  EXPECT_TRUE(log.Contains("did not end by itself"));
  EXPECT_EQ(Match().CurrentYardLine, call.yard_line - (Match().PersonalFoul ? 15 : 10));
}

TEST_F(PlayTest, APlayCalledOffAtAnyMomentLeavesNothingBehind) {
  for (const EventState outcome : {Complete, Sack, Intercept}) {
    // Seven moments, from 0 to 2.7 seconds after the answer, for each of the three outcomes.
    for (double delay = 0; delay < 3; delay += 0.45) {
      RunToAnswer(outcome);
      stage->Run(delay);
      Match().ResetEverything();
      // The reset gets a moment to take effect before the spot is noted. After that, a ball that
      // still moves is being driven by something left over from the play.
      Step(0.1);
      const Vec3 spot = Ball::_instance->object().Position();
      Step(1);
      EXPECT_EQ(Ball::_instance->object().Position(), spot) << NameOf(outcome) << " after " << delay;
    }
  }
  // Waits out a whole time limit, so that a whistle still pending from one of the plays would show
  // up in the count.
  Step(Whistle::kLongestPlaySeconds);
  EXPECT_EQ(Whistle::overdue_plays, 0);
}

TEST_F(PlayTest, ADefenderCreepsBeforeTheSnapButNeverAfterIt) {
  const auto creeper = [&]() -> AllPlayerScriptRef& {
    stage->LineUp(call);
    AllPlayerScriptRef& safety = RigOf(*PlayerManager::Instance->FS.at(0));
    Object& handle = Object::Create("Creep");
    // The target is 3 units along x from the body. The body is expected to cover about 2.3 of them
    // while its parent object stays where it was.
    handle.SetPosition(safety.MyChild->Position() + Vec3{3, 0, 0});
    safety.animatePlay3DView->CreepMovementPos = {handle};
    return safety;
  };
  const AllPlayerScriptRef& early = creeper();
  Step(6);
  EXPECT_NEAR(early.MyChild->Position().x - early.object().Position().x, 2.3f, 0.4f);
  EXPECT_EQ(early.animator->StateName(), "Stance");

  const AllPlayerScriptRef& late = creeper();
  // The assertion leaves only the lambda, not the test, but it still marks the test as failed.
  stage->watch = [&late] { ASSERT_NE(late.animator->StateName(), "Creep"); };
  stage->RunToQuestion();
}

}  // namespace
}  // namespace tevra
