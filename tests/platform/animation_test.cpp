/*
 * Checks the animator, the reach of an arm and the timeline on a small figure with one hand. The
 * fixture builds a controller with a looping blend of two clips and a throw that plays once. Tests
 * then let time run, read where the objects have got to and compare the messages that the figure's
 * Ear has gathered.
 */
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using testing::ElementsAre;

// Clip events and timeline signals both arrive as messages, so one listener records their names in
// the order they are raised.
struct Ear : Component {
  void OnMessage(std::string_view name, float /*value*/) override { heard.emplace_back(name); }
  std::vector<std::string> heard;
};

/// A clip of one second that travels `distance` and holds the hand at `height`.
Clip MakeClip(bool loop, float distance, float height, std::vector<Clip::Event> events = {}) {
  Clip clip{.length = 1, .loop = loop, .events = std::move(events), .tracks = {{}}};
  // A single key holds the hand at one height for the whole clip, so a blend of two clips can be
  // read from the height alone.
  clip.tracks[0].position.Add(0, {0, height, 0});
  clip.root_path = {{0, 1}, {{}, {0, 0, distance}}};
  return clip;
}

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    const auto clips =
        std::make_shared<ClipSet>(ClipSet{{"Hand"},
                                          {MakeClip(true, 0, 1), MakeClip(true, 6, 1, {{0.5f, "step"}}),
                                           MakeClip(false, 0, 3, {{0, "begin"}, {1, "end"}})}});
    // The layer keeps bare pointers into this vector. The controller is given the clip set as
    // well, which keeps them valid.
    const Clip* clip = clips->clips.data();
    AnimatorController::Layer layer{
        .states = {{"Move", {.parameter = 0, .blended = {{.clip = clip}, {.clip = clip + 1, .at = 3}}}},
                   {"Throw", {.clip = clip + 2}}},
        .transitions = {{.to = 1, .trigger = "Throw", .fade = 0.2f}, {.to = 0, .exit = 1.5f}},
        .leaving = {{{"Throw", {0}}}, {{"Throw", {0}}, {"", {1}}}}};
    animator.SetController(
        std::make_shared<AnimatorController>(AnimatorController{clips, {"Speed"}, {0}, {layer}}));
  }

  Object& figure = Object::Create("figure");
  Object& hand = figure.CreateChild("Hand");
  Animator& animator = figure.Add<Animator>();
  Ear& ear = figure.Add<Ear>();
};

TEST_F(AnimationTest, ABlendTravelsByItsParameterAlongTheFacingAndRaisesEventsEveryLoop) {
  figure.SetYaw(90);
  animator.root_motion = true;
  animator.SetFloat("Speed", 2);
  // Speed 2 lies two thirds of the way from 0 to 3, so the figure travels 4 of the 6 units each
  // second and 12 in three. The yaw of 90 turns that from z to x.
  RunFor(3);
  EXPECT_LT(Distance(figure.Position(), {12, 0, 0}), 0.01f);
  EXPECT_THAT(ear.heard, ElementsAre("step", "step", "step"));
}

TEST_F(AnimationTest, ATriggerWaitsOutAFreezeFadesInAndRaisesEachEventOnce) {
  const Object& ball = hand.CreateChild("ball");
  animator.speed = 0;
  animator.SetTrigger("Throw");
  RunFor(1);
  EXPECT_FLOAT_EQ(ball.Position().y, 1);
  animator.speed = 1;
  // Half of the 0.2 fade has passed, so the hand is midway between heights 1 and 3.
  RunFor(0.1);
  EXPECT_NEAR(ball.Position().y, 2, 0.01f);
  RunFor(2);
  EXPECT_THAT(ear.heard, ElementsAre("begin", "end"));
  EXPECT_EQ(animator.StateName(), "Move");
}

TEST_F(AnimationTest, AHandReachesItsGoalWithoutStretchingTheArm) {
  Object& forearm = figure.CreateChild("LeftUpperArm").CreateChild("LeftForearm");
  Object& wrist = forearm.CreateChild("LeftHand");
  forearm.SetLocalPosition({-0.4f, 0, 0});
  wrist.SetLocalPosition({-0.3f, 0, 0});
  ReachFor({.left_hand = {.position = {0, 0.2f, 0.4f}, .position_weight = 1}}, figure);
  EXPECT_LT(Distance(wrist.Position(), {0, 0.2f, 0.4f}), 1e-3f);
  // The goal is 5 away but the arm is only 0.4 + 0.3 long, so the hand stops at 0.7, pointing
  // straight at it.
  ReachFor({.left_hand = {.position = {0, 5, 0}, .position_weight = 1}}, figure);
  EXPECT_LT(Distance(wrist.Position(), {0, 0.7f, 0}), 1e-2f);
}

TEST_F(AnimationTest, ATimelineEndsOnItsLastKeyAndSignalsInOrder) {
  Timeline& timeline = figure.Add<Timeline>();
  // The last key falls between two frames, yet the figure must end on exactly 5.
  timeline.AddTrack(figure, {.position = {{0, 0.51f}, {{}, {5, 0, 0}}}});
  // Added out of order on purpose: signals are raised by time, and one later than the last key
  // still counts.
  timeline.AddSignal(0.8f, "last");
  timeline.AddSignal(0, "first");
  RunFor(1);
  EXPECT_EQ(figure.Position().x, 5);
  EXPECT_THAT(ear.heard, ElementsAre("first", "last"));
  EXPECT_FALSE(timeline.IsPlaying());
}

}  // namespace
}  // namespace tevra
