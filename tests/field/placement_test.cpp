// The positioner, the markers and the director on a bare field, as the play editor has one.
#include "field/behaviour/director.h"
#include "field/behaviour/player_behaviour.h"
#include "field/editor_port.h"
#include "field/layers.h"
#include "field/markers/route_handles.h"
#include "field/placement/positioner.h"
#include "field/prototypes/catch_prototypes.h"
#include "field/rig/player_parts.h"
#include "field/routes/route_runner.h"
#include "frame/data_registry.h"
#include "match/game_controller.h"
#include "platform/render/camera.h"
#include "scenes/field/field.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using enum TeamPlayers;
using Team = PlayEditorEnums::Team;
using Marker = PlayEditorPlayerScript;

// Compares over the ground to within a thousandth of a yard, so a difference in height alone does
// not matter.
MATCHER_P(IsOver, point, "") { return GroundDistance(arg, point) < 1e-3f; }

class PlacementTest : public EngineTest {
 protected:
  PlacementTest() {
    RegisterField();
    Instantiate([](Object& scene) {
      scene.Add<ClassReferencesData>();
      scene.Add<AMovementAI>();
      BuildGround();
      // The ball lies away from the origin, so a marker still standing where it was placed can be
      // told from one that has been aligned.
      BuildBall({4, 0.225f, 30});
      BuildPlacement();
    });
  }

  static PlayerPostioner& Positioner() { return *PlayerPostioner::Instance; }
  static EditingState& Editor() { return Port<EditorPort>().State(); }
  static Marker& Place(TeamPlayers role, float x, float z, PathType path = PathType::EMPTY,
                       const std::vector<Vec3>& route = {}) {
    // The side follows from the order of the roles in the enum: those before DT go to the offence,
    // the rest to the defence.
    return Positioner().InstantiatePlayerOnField(role < DT ? Team::OFFENSE : Team::DEFENSE, {x, 0, z},
                                                 Marker::ViewType::GAME, role, route, {}, path);
  }
  static Vec3 Spot(const Marker& marker) { return marker.associated3DModel->Position(); }
  static void Align() {
    Positioner().SetPositionOffsetOffence(Team::OFFENSE);
    Positioner().SetPositionOffsetDefence(Team::DEFENSE);
  }
};

TEST_F(PlacementTest, BothTeamsMoveOntoTheBallWithTheirRoutes) {
  const Marker& centre = Place(C, 1, -1);
  const Marker& receiver = Place(WR, 11, -1, PathType::STRAIGHT, {{11, 1, 9}});
  const Marker& end = Place(DE, -3, 2);
  Place(DE, 9, 9);
  Place(DE, 5, 2);
  const Marker& safety = Place(FS, 1, 40);
  Align();

  EXPECT_THAT(Spot(centre), IsOver(Vec3{4.0123f, 0, 29.614f}));
  // The route point was placed ten yards ahead of the receiver, and must still be ten yards ahead
  // of him after the move.
  EXPECT_THAT(RigOf(*receiver.associated3DModel).animatePlay3DView->AllTargetPos.at(0)->Position(),
              IsOver(Spot(receiver) + 10.0f * kForward));
  // He moves by 3.123171 across and 29.5 up the field. That fits a line whose middle is taken
  // between the ends at -3 and 5, so x 1 goes to 4.123171, with the end at (9, 9) left out of it.
  // The same 29.5 would take the safety from 40 to 69.5, but he is expected at 59.
  EXPECT_THAT(Spot(end), IsOver(Vec3{0.123171f, 0, 31.5f}));
  EXPECT_FLOAT_EQ(end.associated3DModel->Yaw(), 180);
  EXPECT_FLOAT_EQ(Spot(safety).z, 59);
  EXPECT_THAT(safety.object().Position(), IsOver(Spot(safety)));
}

TEST_F(PlacementTest, ADefenceWithoutALineLandsInTheSamePlaceEveryTime) {
  const Marker& backer = Place(LB, 0, 5);
  Align();
  // The second call must not add its shift to the first. With no line placed, the backer lands as
  // if one stood at the origin and went to (4.123171, 31.5), which puts him five yards behind it
  // at 36.5.
  Align();
  EXPECT_THAT(Spot(backer), IsOver(Vec3{4.123171f, 0, 36.5f}));
  EXPECT_EQ(DefenceShift("COVER 1 ROBBER"), 1);
  EXPECT_EQ(DefenceShift("COVER 1 OFF MAN"), 4.3f);
}

TEST_F(PlacementTest, BacksLineUpOnTheReceiversWithTheOutermostTakenLast) {
  for (const float x : {-8, 9}) Place(WR, x, 0);
  for (const float x : {1, 2, 3, 4}) Place(DB, x, 5);
  Positioner().SetDBoffsetAccordingToWR();
  std::vector<float> across;
  for (const Ref<Object>& back : PlayerManager::Instance->DB) across.push_back(back->Position().x);
  // The first two backs take the receivers at -8 and 9 in order, the third keeps his own 3, and
  // the last goes from 4 to the outermost receiver at 9, where the second already is.
  EXPECT_THAT(across, testing::ElementsAre(-8, 9, 3, 9));
}

TEST_F(PlacementTest, AFreezeTwiceOverStillLetsThePlayerGoOnAsHeWas) {
  AllPlayerScriptRef& rig = RigOf(*Place(WR, 0, 0).associated3DModel);
  ASSERT_TRUE(rig.agent);
  rig.agent->speed = 3;
  rig.animator->speed = 1.5f;
  // The second pause meets speeds that are already 0 and must not remember those as the ones to
  // give back. The second release must leave the restored 3 and 1.5 alone.
  for (const bool paused : {true, true, false, false}) {
    rig.SetPause(paused);
    EXPECT_EQ(rig.agent->speed, paused ? 0 : 3);
    EXPECT_EQ(rig.animator->speed, paused ? 0 : 1.5f);
    EXPECT_EQ(rig.agent->stopped, paused);
  }
}

TEST_F(PlacementTest, APaceTakesHoldAtOnceAndFallsAtOneRateHoweverOftenHeIsStopped) {
  GameController::IsGamePlaying = true;
  AllPlayerScriptRef& sent = RigOf(*Place(WR, 0, 0).associated3DModel);
  sent.playerMovement_AI->OnBallReceive();
  EXPECT_EQ(sent.agent->speed, kYardsPerPace * kRoutePace);

  AllPlayerScriptRef& stopped = RigOf(*Place(WR, 10, 0).associated3DModel);
  stopped.playerMovement_AI->MovementSpeed = 4;
  // One stop takes the pace from 4 to 2 in 1.25 seconds, or 1.6 a second. If the second call
  // slowed him as well, he would have lost all 4 by then.
  for (int stop = 0; stop < 2; ++stop) stopped.state_Machine_AI->RunToStop();
  RunFor(1.25);
  EXPECT_NEAR(stopped.playerMovement_AI->MovementSpeed, 2, 0.1);
}

TEST_F(PlacementTest, TheDirectorMakesDoWithoutReceiversAndBacks) {
  Place(C, 0, 0);
  Place(HB, 0, -60);
  const Marker& tight_end = Place(TE, 4, 0);
  const Marker& backer = Place(LB, 0, 5);
  AMovementAI::_instance->OnPlayStart();
  // No WR or DB has been placed, so the choice falls on the tight end rather than the HB, and on
  // the backer for the interception.
  EXPECT_EQ(AMovementAI::_instance->BallRecevier, tight_end.associated3DModel);
  EXPECT_EQ(AMovementAI::_instance->InterceptingPlayer, backer.associated3DModel);
  EXPECT_EQ(AMovementAI::_instance->BallDestination().z, 10);
}

TEST_F(PlacementTest, ACurveFollowsItsHandles) {
  const Marker& back = Place(HB, 0, 0, PathType::CURVE, {{0, 1, 5}, {5, 1, 10}, {10, 1, 10}});
  Frames(1);
  back.HandlePositionsList.at(2)->SetPosition({-10, 1, 10});
  Frames(1);
  const std::vector<Vec3>& points = RigOf(*back.associated3DModel).animatePlay3DView->CurveLIstPoints;
  ASSERT_EQ(points.size(), 100u);
  // The last of the hundred points lies at 0.99 of the curve, just short of the end handle. It is
  // worked out with the handle's new place, so points kept from before the move would fail.
  EXPECT_THAT(points.back(), IsOver(CubicBezier({}, {0, 1, 5}, {5, 1, 10}, {-10, 1, 10}, 0.99f)));
}

TEST_F(PlacementTest, PreviewsLeaveEverythingAsItWasAndGiveTheInputBackTogether) {
  Editor().EventSystemGameObject = Object::Create("Input");
  const Marker& straight = Place(WR, 5, 0, PathType::STRAIGHT, {{5, 1, 5}, {9, 1, 5}});
  const Marker& curved = Place(HB, 0, 0, PathType::CURVE, {{0, 1, 5}, {5, 1, 10}, {10, 1, 10}});
  Frames(1);
  EditorPort::AnimatePlayEvent.Raise();
  RunFor(0.5);
  EXPECT_EQ(Editor().numberOfAnimationsPlaying, 2);
  EXPECT_GT(straight.object().Position().z, 2);
  RunFor(3);
  // After 3.5 seconds in all one preview is over, yet the input stays off: it comes back when the
  // count of running previews is down to none, not when the first one ends.
  EXPECT_EQ(Editor().numberOfAnimationsPlaying, 1);
  EXPECT_FALSE(Editor().EventSystemGameObject->IsActive());

  RunFor(7);
  EXPECT_TRUE(Editor().EventSystemGameObject->IsActive());
  EXPECT_THAT(straight.object().Position(), IsOver(Vec3{5, 0, 0}));
  EXPECT_THAT(straight.HandlePositionsList[1]->Position(), IsOver(Vec3{9, 1, 5}));
  EXPECT_THAT(curved.HandlePositionsList[2]->Position(), IsOver(Vec3{10, 1, 10}));
  EXPECT_THAT(curved.HandlePositionsList[2]->Parent()->Position(), IsOver(Vec3{}));
}

TEST_F(PlacementTest, TheMousePlacesDragsAndDeletesOnlyWhileEditing) {
  Camera& camera = Object::Create("Top").Add<Camera>();
  camera.orthographic = true;
  camera.orthographic_size = 20;
  camera.object().SetLocalPose({{0, 50, 0}, FromEuler({90, 0, 0})});
  // Equal ends make a click. Two frames follow each event, so that a press, a move and a release
  // are not all taken in at once.
  const auto drag = [&](Vec3 from, Vec3 to, PointerButton button = PointerButton::Left) {
    using enum InputEvent::Kind;
    for (const auto& [kind, point] : {std::pair{PointerDown, from}, {PointerMove, to}, {PointerUp, to}}) {
      Service<Input>().Queue({kind, *camera.WorldToScreen(point), button});
      Frames(2);
    }
  };
  const auto& receivers = PlayerManager::Instance->WR;
  Positioner().CurrentSelectedPlayer = WR;
  drag({3, 0, 2}, {3, 0, 2});
  EXPECT_THAT(receivers, testing::IsEmpty());

  Editor().IsPlayEditingMode = true;
  drag({3, 0, 2}, {3, 0, 2});
  ASSERT_EQ(receivers.size(), 1u);
  drag({3, 0, 2}, {-6.03f, 0, 4.27f});
  // The drop at (-6.03, 4.27) is rounded to tenths of a yard.
  EXPECT_THAT(receivers[0]->Position(), IsOver(Vec3{-6, 0, 4.3f}));
  drag({-6, 0, 4.3f}, {-6, 0, 4.3f}, PointerButton::Right);
  EXPECT_THAT(receivers, testing::IsEmpty());
  EXPECT_EQ(Positioner().UIFieldPlayerParentOffense->ChildCount(), 0);
}

TEST_F(PlacementTest, TheRunningCatchScalesTheRunAndTurnsToTheBall) {
  Object& model = Place(WR, 10, 0).associated3DModel->Child(0);
  RunningCatchReceiver& receiver = model.Add<RunningCatchReceiver>();
  receiver.destinationTrigger = Object::Create("Spot").Add<Collider>(1.0f);
  receiver.GoToDestination(2);
  RunFor(1);
  EXPECT_NEAR(model.Get<Animator>()->speed, 0.933f, 1e-3f);
  // The spot is given no position and lies at the origin, to the left of a man at x 10. Facing it
  // is a yaw of 270, which Yaw reports as such and not as -90.
  EXPECT_NEAR(model.Yaw(), 270, 1);
}

}  // namespace
}  // namespace tevra
