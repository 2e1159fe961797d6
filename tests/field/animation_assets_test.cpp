// The packaged clips, controllers and animation table, played by the real animator.
#include "field/contacts/contacts.h"
#include "field/looks/figure.h"
#include "frame/animation_triggers.h"
#include "frame/data_asset.h"
#include "frame/records/animation_data.h"
#include "platform/animation/animator.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using PlayEditorEnums::BodyType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPlayer[] = "Players/PlayerController";
constexpr char kQuarterback[] = "Players/QBController";

// Keeps each message's name in order of arrival and drops its value, so a test can check with one
// ElementsAre that an event came, came once and came in its turn.
struct EventRecorder : Component {
  void OnMessage(std::string_view name, float /*value*/) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

class AnimationAssets : public EngineTest {
 protected:
  // Each call makes a new object with its own recorder, so a pass of a loop starts with an empty
  // list of events. The recorder sits on the animator's own object, where EventsOf looks for it.
  // Root motion is on because several tests measure how far the clips themselves carry the figure.
  Animator& Figure(const std::string& controller, BodyType build = BodyType::MediumBodyType) {
    Object& model = Object::Create("Model");
    AddFigure(model, build);
    model.Add<EventRecorder>();
    auto& animator = model.Add<Animator>();
    animator.SetController(RequireResource<AnimatorController>(controller));
    animator.root_motion = true;
    return animator;
  }
  // Hands out the live list, not a copy, so a later call also shows what has arrived since. The
  // animator must come from Figure, as the recorder is dereferenced without a check.
  static std::vector<std::string>& EventsOf(Animator& figure) {
    return figure.object().Get<EventRecorder>()->names;
  }
  static const std::vector<AnimationData::Clip>& Rows() {
    return LoadDataAsset<AnimationData>("AnimationData").animationClipData.clips;
  }
  // Looks up by the name of the row's trigger, not by its clip. Gives null when no row has that
  // trigger, and the first row when several do.
  static const AnimationData::Clip* RowNamed(std::string_view name) {
    const auto row = std::ranges::find(Rows(), name, [](const auto& any) { return NameOf(any.Trigger); });
    return row == Rows().end() ? nullptr : &*row;
  }
  // Looks through the transitions of every layer, whatever state they leave from. True means that
  // the controller knows the trigger, not that it answers to it in every state.
  static bool Takes(const std::string& controller, std::string_view trigger) {
    return std::ranges::any_of(
        RequireResource<AnimatorController>(controller)->layers, [&](const auto& layer) {
          return std::ranges::count(layer.transitions, trigger, &AnimatorController::Transition::trigger) > 0;
        });
  }
};

TEST_F(AnimationAssets, EveryClipNameHasARowAClipOfThatLengthAndATransition) {
  const auto clips = RequireResource<ClipSet>("Players/Clips");
  for (const auto& name : NamesOf<AnimationEnums::TriggerEnums>()) {
    if (name == "ProToOrtho" || name == "OrthoToPro") continue;  // The editor's camera plays these.
    SCOPED_TRACE(name);
    const AnimationData::Clip* row = RowNamed(name);
    // Has to be an ASSERT, since the row is dereferenced next. A failure therefore ends the whole
    // test, and the names after it go unchecked.
    ASSERT_TRUE(row);
    const Clip* clip = clips->Find(row->AnimationClip);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(row->ClipLength, clip->length, 0.001);
    // One controller is enough, because some triggers belong to the quarterback alone and others
    // to the rest of the players.
    EXPECT_TRUE(Takes(kPlayer, name) || Takes(kQuarterback, name));
  }
}

// An animator passes over a trigger that none of its transitions takes, so a name that the controllers lost
// would leave the figure in his last clip without a word.
TEST_F(AnimationAssets, EveryTriggerThatTheFiguresAreSentIsTakenByTheirController) {
  using namespace NewAnimationTrigger;
  using AnimatorTriggers::Turn180Left, AnimatorTriggers::Turn180Right;
  const std::vector<std::pair<std::string, std::vector<std::string>>> sent{
      {kPlayer,
       {MoveIdelTrigger, StanceTrigger, CatchTrigger, TackleTrigger, TackledTrigger, BreakBlockTrigger,
        SnapBallTrigger, HasBallTrigger, NoBallTrigger, BlockTrigger, StartShuffelTrigger, StopShuffelTrigger,
        StopDefenceTrigger, "Man", "Zone", "Whistle", "Celebrate", Turn180Left, Turn180Right}},
      {kQuarterback,
       {MoveIdelTrigger, StanceTrigger, QBPointingTrigger, TackleTrigger, TackledTrigger, HasBallTrigger,
        NoBallTrigger, StopDefenceTrigger}},
      {kExtraController, {MoveIdelTrigger, HasBallTrigger, NoBallTrigger, BreakBlockTrigger, "Celebrate"}},
      {"Players/CoachController", {"Talk", "Idle", "Point"}}};
  for (const auto& [controller, triggers] : sent) {
    for (const std::string& trigger : triggers)
      EXPECT_TRUE(Takes(controller, trigger)) << controller << ": " << trigger;
  }
}

TEST_F(AnimationAssets, TheMoveBlendKeepsUpWithTheAgentOnPlantedFeet) {
  for (const float pace : {1.9f, 2.3f, 2.5f, 3.0f, 4.0f}) {
    SCOPED_TRACE(pace);
    Animator& runner = Figure(kPlayer);
    runner.SetFloat("Stride", pace);
    const Ref<Object> toes = runner.object().FindBelow("LeftToes");
    constexpr float kOnTheGround = 0.04f;
    constexpr int kFrames = 180;
    float slide = 0;
    int planted_frames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Taken before the frame runs, so that the slide is the way the toes went in this one frame.
      const Vec3 before = toes->Position();
      Frames(1);
      // The higher end of the step decides, so a frame in which the foot lifts or lands is left
      // out: from 0.03 to 0.05 the maximum is above 0.04 and the frame is skipped.
      if (std::max(before.y, toes->Position().y) > kOnTheGround) continue;
      slide += GroundDistance(before, toes->Position());
      ++planted_frames;
    }
    // The figure must cover twice the "Stride" value each second, within 6 percent of that value.
    // For 2.5 that is 5, give or take 0.15.
    EXPECT_NEAR(runner.object().Position().z / (kFrames * kFrame), 2 * pace, 0.06 * pace);
    // 180 / 8 is 22 in whole numbers, so at least 23 planted frames are needed. This also keeps
    // the division below away from zero.
    ASSERT_GT(planted_frames, kFrames / 8);
    // The mean slide while planted may reach a tenth of the running speed, since 0.2 * pace is a
    // tenth of 2 * pace.
    EXPECT_LT(slide / (planted_frames * kFrame), 0.2 * pace);
  }
}

TEST_F(AnimationAssets, EveryDropOpensTheQuestionOnceWhateverElseIsAskedOfTheQuarterback) {
  for (const char* drop :
       {"ThreeStepDropTrigger", "FiveStepDropTrigger", "SevenStepDropTrigger", "WaitForPA"}) {
    SCOPED_TRACE(drop);
    Animator& quarterback = Figure(kQuarterback);
    quarterback.SetTrigger("CatchPose3Step");
    quarterback.SetTrigger(drop);
    // Four triggers, 0.35 seconds apart and with the drop itself among them, take the clock to 1.4
    // seconds. None of them may bring the event early, and the 0.7 seconds after them must bring
    // it exactly once.
    for (const char* other : {"HandOffQB", drop, "PlayActionTrigger", "IdleTrigger"}) {
      RunFor(0.35);
      quarterback.SetTrigger(other);
    }
    EXPECT_THAT(EventsOf(quarterback), IsEmpty());
    RunFor(0.7);
    EXPECT_THAT(EventsOf(quarterback), ElementsAre("PauseGameEvent"));
    EXPECT_LT(quarterback.object().Position().z, -2);
    // Sent together with no frame between them, so the throw has to win over a repeated drop and
    // an idle. A second "PauseGameEvent" would show in the list.
    for (const char* other : {drop, "Throw5Step", "IdleTrigger"}) quarterback.SetTrigger(other);
    RunFor(3);
    EXPECT_THAT(EventsOf(quarterback), ElementsAre("PauseGameEvent", "QBThrow"));
  }
}

TEST_F(AnimationAssets, ACatchBringsTheBallHandToItsRowsCatchPoint) {
  // The key goes to the animator as "WhichCatch". The name only finds the row with the expected
  // catch point, as the trigger sent is "Catch" for all of them.
  const std::map<int, std::string> catches{{2, "CatchQBFacingTrigger"},
                                           {3, "CatchLeftTrigger"},
                                           {4, "CatchJumpLeft"},
                                           {5, "CatchRightTrigger"},
                                           {6, "CatchJumpRight"}};
  for (const auto& [number, name] : catches) {
    SCOPED_TRACE(name);
    Animator& catcher = Figure(kPlayer);
    catcher.SetInteger("WhichCatch", number);
    catcher.SetTrigger("Catch");
    // Stops on the frame that brings the first event, because the hand is compared with the catch
    // point at that moment. Sixty frames is the limit if no event comes.
    for (int frame = 0; frame < 60 && EventsOf(catcher).empty(); ++frame) Frames(1);
    // Root motion may have moved the catcher by now, so the hand is brought into his own space, in
    // which the row's point is compared.
    const Vec3 hand = catcher.object().ToLocal(catcher.object().FindBelow("BallHold")->Position());
    EXPECT_LT(Distance(hand, RowNamed(name)->CatchData.Pos), 0.1);
    catcher.SetTrigger("Move");
    RunFor(1);
    EXPECT_THAT(EventsOf(catcher), ElementsAre("AfterCatchFinish", "MotionAfterCatch"));
    EXPECT_EQ(catcher.StateName(), "Move");
  }
}

TEST_F(AnimationAssets, ATackleRaisesItsEndOnceAndBothMenGetUpAgain) {
  for (int tackle = 4; tackle <= 8; ++tackle) {
    SCOPED_TRACE(tackle);
    Animator& tackler = Figure(kPlayer);
    Animator& carrier = Figure(kPlayer);
    const auto head_height = [](Animator& man) { return man.object().FindBelow("Head")->Position().y; };
    for (Animator* man : {&tackler, &carrier}) {
      man->SetInteger("WhichTackle", tackle);
      man->SetTrigger(man == &tackler ? "Tackle" : "Tackled");
      // Sent before a single frame has run. The heads must still be low after 1.5 seconds, so an
      // early "Move" may not cut the fall short.
      man->SetTrigger("Move");
    }
    RunFor(1.5);
    // The higher head must be low for both men to be down, and further on the lower head must be
    // high for both to be up.
    EXPECT_LT(std::max(head_height(tackler), head_height(carrier)), 0.6);
    RunFor(3);
    EXPECT_GT(std::min(head_height(tackler), head_height(carrier)), 1.7);
    EXPECT_THAT(EventsOf(tackler), ElementsAre("AnimationEnd"));
    EXPECT_THAT(EventsOf(carrier), IsEmpty());
  }
}

// A tackler at each bearing near both borders of both sides, tackling as the game chooses for that bearing.
// The carrier must be thrown away from him, the two sides must mirror each other, and the fall must end in
// the pose that the get-up after it starts from.
TEST_F(AnimationAssets, ACarrierTackledFromEitherSideFallsAwayAndGetsUpFromWhereHeLands) {
  std::map<int, Vec3> landed;  // his head, by bearing
  for (const int bearing : {70, 80, 90, 270, 280, 290}) {
    SCOPED_TRACE(bearing);
    const TackleChoice choice = TackleFrom(static_cast<float>(bearing));
    Animator& carrier = Figure(kPlayer);
    carrier.SetFloat("WhichTackle", static_cast<float>(choice.tackle));
    carrier.SetFloat("GetUpFloat", choice.carrier_get_up);
    carrier.SetTrigger("Tackled");
    // One frame lets the trigger take effect, so that the name read next is that of the fall.
    Frames(1);
    const std::string fall = carrier.StateName();
    const Ref<Object> head = carrier.object().FindBelow("Head");
    Vec3 lying = head->Position();
    for (int frame = 0; frame < 300 && carrier.StateName() == fall; ++frame) {
      // Read before the frame runs, so when the state changes this still holds the head's place
      // from the last frame of the fall.
      lying = head->Position();
      Frames(1);
    }
    ASSERT_NE(carrier.StateName(), fall);
    landed[bearing] = lying;

    const Vec3 toward_tackler = FromYaw(static_cast<float>(bearing)) * kForward;
    // The dot product counts only movement along the line to the tackler. He must have gone at
    // least 0.8 the other way, and a drift to the side doesn't help.
    EXPECT_LT(glm::dot(carrier.object().Position(), toward_tackler), -0.8f);
    RunFor(0.1);
    // A get-up that starts from another pose would pull the head away within this tenth of a
    // second.
    EXPECT_LT(Distance(head->Position(), lying), 0.25f) << fall << " into " << carrier.StateName();
    RunFor(3);
    EXPECT_GT(head->Position().y, 1.7f);
  }
  for (const int bearing : {70, 80, 90}) {
    // 70 is paired with 290, 80 with 280 and 90 with 270. A mirror image flips x and leaves y and
    // z alone. All six entries exist here, since a failed ASSERT above would have left the test.
    const Vec3 right = landed[bearing], left = landed[360 - bearing];
    EXPECT_NEAR(left.x, -right.x, 0.05f) << bearing;
    EXPECT_NEAR(left.y, right.y, 0.05f) << bearing;
    EXPECT_NEAR(left.z, right.z, 0.05f) << bearing;
  }
}

// The tackler's side of the same: from the carrier's left he ends up where the mirror image of a tackle from
// the right would leave him, and turned the other way.
TEST_F(AnimationAssets, ATacklerFromEitherSideGetsUpAsTheMirrorImageOfTheOther) {
  std::map<int, std::pair<Vec3, float>> ended;  // where he stands and his turn, by bearing
  for (const int bearing : {70, 80, 90, 270, 280, 290}) {
    SCOPED_TRACE(bearing);
    Animator& tackler = Figure(kPlayer);
    tackler.SetFloat("WhichTackle", static_cast<float>(TackleFrom(static_cast<float>(bearing)).tackle));
    tackler.SetTrigger("Tackle");
    // Without this frame, a figure still in "Move" would end the loop below before the tackle had
    // begun.
    Frames(1);
    for (int frame = 0; frame < 600 && tackler.StateName() != "Move"; ++frame) Frames(1);
    ASSERT_EQ(tackler.StateName(), "Move");
    // The turn is stored with its sign, so that opposite turns compare as 60 and -60 rather than
    // as 60 and 300.
    ended[bearing] = {tackler.object().Position(), DeltaAngle(0, tackler.object().Yaw())};
  }
  for (const int bearing : {70, 80, 90}) {
    SCOPED_TRACE(bearing);
    const auto& [right, right_turn] = ended[bearing];
    const auto& [left, left_turn] = ended[360 - bearing];
    // Two turns of nearly zero would pass the mirror check as well, so the turn has to be a real
    // one.
    EXPECT_GT(std::abs(right_turn), 45);
    EXPECT_NEAR(left_turn, -right_turn, 1);
    EXPECT_NEAR(left.x, -right.x, 0.05f);
    EXPECT_NEAR(left.z, right.z, 0.05f);
  }
}

TEST_F(AnimationAssets, TheHelmetCameraFindsTheHeadOfEveryBuild) {
  for (const BodyType build : {BodyType::FatBodyType, BodyType::MediumBodyType, BodyType::ThinBodyType}) {
    Object* node = &Figure(kQuarterback, build).object();
    // Goes down ten levels by child index, not by name. A bone added or reordered on this path
    // breaks it even if "HeadTop" still exists.
    for (const int child : {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}) node = &node->Child(child);
    EXPECT_EQ(node->name, "HeadTop");
  }
}

}  // namespace
}  // namespace tevra
