#include "field/ball/ball_triggers.h"
#include "field/ball/snap_and_throw.h"
#include "field/field_size.h"
#include "field/layers.h"
#include "field/looks/model_setup.h"
#include "field/rig/player_parts.h"
#include "field/routes/route_runner.h"
#include "scenes/field/templates.h"

namespace tevra {
namespace {

// Long, so that the two lines touch across the ball and pair off, but short of a corner who presses his man.
const Vec3 kReachSize{1.4f, 1.8f, 2.55f};
const Vec3 kReachCentre{0, 1.1f, 0};
const Vec3 kBlockPoint{0, 0, 0.75f};
// About the span of two hands held out for the ball.
constexpr float kCatchReach = 0.35f;

Agent& AddAgent(Object& model) {
  Agent& agent = model.Add<Agent>();
  agent.speed = 0;
  agent.acceleration = 9;
  // Facing the way that he runs as soon as a person could, so that he is not seen to run sideways.
  agent.angular_speed = kFastestTurn;
  agent.ground = kInBounds;
  return agent;
}

Collider& AddReach(Object& model) {
  model.Add<RigidBody>();
  Collider& box = model.Add<Collider>(kReachSize, kReachCentre);
  box.is_trigger = true;
  model.layer = kTriggerLayer;
  return box;
}

PlayerMovement_AI& AddBehaviour(Object& model) {
  PlayerMovement_AI& behaviour = model.Add<PlayerMovement_AI>();
  behaviour.myBallParent = model.FindBelow("BallHold");
  behaviour.PlayerRightHand = model.FindBelow("RightHand");
  behaviour.PlayerCatchPos = model.CreateChild("CatchPos");
  // A pass is aimed here, so the sphere traces the ball reaching his hands. It stays shut until a pass is
  // thrown to him: twenty-two open spheres, each inside his own man's reach, slow the whole game by a third.
  Object& hands = *behaviour.PlayerCatchPos;
  hands.layer = kTriggerLayer;
  hands.Add<Collider>(kCatchReach).is_trigger = true;
  hands.Add<CatchScript>();
  hands.SetActive(false);
  return behaviour;
}

CollisionDetectionScript& AddContacts(Object& model, const AllPlayerScriptRef& rig) {
  CollisionDetectionScript& contacts = model.Add<CollisionDetectionScript>();
  contacts._State_Machine_AI = rig.state_Machine_AI;
  contacts.playerMovement_ = rig.playerMovement_AI;
  contacts.BlockPos = model.CreateChild("BlockPos");
  contacts.BlockPos->SetLocalPosition(kBlockPoint);
  contacts.DirectionVector = model.CreateChild("DirectionVector");
  return contacts;
}

}  // namespace

Template PlayerTemplate(PlayEditorEnums::BodyType build) {
  return [build](Object& root) {
    AllPlayerScriptRef& rig = root.Add<AllPlayerScriptRef>();
    Object& model = root.CreateChild("Model");
    rig.MyChild = model;
    rig.modelSetup = model.Add<ModelSetup>(AddFigure(model, build));
    rig.stride = model.Add<Stride>();
    rig.animator = model.Add<Animator>();
    rig.animator->root_motion = true;
    rig.agent = AddAgent(model);
    rig.box = AddReach(model);

    rig.player = model.Add<Player>();
    rig.navMeshMovement = model.Add<NavMeshMovement>();
    rig.state_Machine_AI = model.Add<State_Machine_AI>();
    rig.playerMovement_AI = AddBehaviour(model);
    rig.animatePlay3DView = model.Add<AnimatePlay3dView>();
    rig.animatePlay3DView->Isplayer = true;
    rig.collisionDetectionScript = AddContacts(model, rig);
    rig.ballControlScript = model.Add<BallControlScript>();
  };
}

void BuildCurveGuide(Object& guide) { guide.Add<AnimatePlay3dView>(); }

}  // namespace tevra
