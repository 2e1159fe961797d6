#include "field/rig/stride.h"

#include "field/ball/ball.h"
#include "field/behaviour/director.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

constexpr char kStrideParameter[] = "Stride";
constexpr float kPaceChangePerSecond = 10;
// A player whom the clips carry pulls up this far from the edge of his ground.
constexpr float kPullUpDistance = 0.9f;
// After he has been stopped, he does not walk into anyone who is this near in front of him.
constexpr float kRoomAhead = 2;
constexpr float kRoomAside = 0.9f;
/// Two bodies: nearer than this, the players are inside each other.
constexpr float kBodyRoom = 0.6f;
constexpr float kRounding = 0.001f;
/// In degrees a second, while someone is in his way, and for this long after, in seconds.
constexpr float kSidestepTurn = 720;
constexpr double kSidestepHold = 0.15;

bool IsLeaving(Vec2 ground, Vec3 position, Vec3 heading) {
  return (std::abs(position.x) > ground.x - kPullUpDistance && position.x * heading.x > 0) ||
         (std::abs(position.z) > ground.y - kPullUpDistance && position.z * heading.z > 0);
}

bool IsAnyoneInFront(const Object& walker) {
  return std::ranges::any_of(Agent::All(), [&walker](const Agent* other) {
    const Vec3 seen = walker.ToLocal(other->object().Position());
    return seen.z > 0 && seen.z < kRoomAhead && std::abs(seen.x) < kRoomAside;
  });
}

/// Whether the play brings the two together: a block, a tackle, a sack, or the catch.
bool AreInContact(const AllPlayerScriptRef& one, const AllPlayerScriptRef& other) {
  const CollisionDetectionScript& a = *one.collisionDetectionScript;
  const CollisionDetectionScript& b = *other.collisionDetectionScript;
  if (a.isPlayingBlock && a.MyTarget == other.MyChild) return true;
  if (b.isPlayingBlock && b.MyTarget == one.MyChild) return true;
  if (a.isPlayingTackle && b.isPlayingTackle) return true;
  if ((a.isSackingQB && other.playerMovement_AI->IsQuarterback()) ||
      (b.isSackingQB && one.playerMovement_AI->IsQuarterback())) {
    return true;
  }
  if (!GameController::HasBallThrown) return false;
  // After the throw the receiver meets only the man who would intercept the pass; team-mates and the rest of
  // the chase keep out of him, and of the carrier, until one of them tackles him.
  const auto is = [](const AllPlayerScriptRef& player, const Ref<Object>& root) {
    return root && &player.object() == root.Get();
  };
  const AMovementAI& director = *AMovementAI::_instance;
  return (is(one, director.BallRecevier) && is(other, director.InterceptingPlayer)) ||
         (is(other, director.BallRecevier) && is(one, director.InterceptingPlayer));
}

}  // namespace

void Stride::OnStart() {
  last_position_ = frame_start_ = Position();
  // Players keep out of each other's bodies by the step below, which holds back whoever walks into someone;
  // the agents' own easing apart would carry them sideways.
  if (Rig().agent) Rig().agent->pushable = false;
}

float Stride::WantedPace() const {
  const Animator& animator = *Rig().animator;
  if (!animator.root_motion) return Length(velocity_) / (kYardsPerPace * animator.speed);
  if (Rig().agent && IsLeaving(Rig().agent->ground, Position(), object().Forward())) return 0;
  if (!Rig().playerMovement_AI->CanChange && IsAnyoneInFront(object())) return 0;
  return std::max(animator.GetFloat(NewAnimationTrigger::SpeedFloatTrigger), 0.0f);
}

void Stride::AnimationStep() {
  pushed_ = {};
  Animator& animator = *Rig().animator;
  if (animator.speed == 0 || DeltaTime() == 0) return;
  if (last_frame_ > 0) velocity_ = WithY(Position() - last_position_, 0) / last_frame_;
  last_position_ = Position();
  last_frame_ = DeltaTime();

  // Outside the run nobody sees the blend, so it can be made ready at once.
  const bool running = animator.StateName() == NewAnimationTrigger::MoveIdelTrigger;
  pace_ = running ? MoveTowards(pace_, WantedPace(), kPaceChangePerSecond * DeltaTime()) : WantedPace();
  animator.SetFloat(kStrideParameter, pace_);
}

void Stride::KeepApart() {
  AllPlayerScriptRef& me = Rig();
  // Against everyone, in the teams' order, which is the same in every run of the same match. A pair that an
  // earlier player has set apart is looked at again here, in case a third has pushed one of the two back.
  for (const Ref<Object>& team : {Match().OffencePlayerParent, Match().DefencePlayerParent}) {
    if (!team) continue;
    for (Object* root : team->Children()) {
      AllPlayerScriptRef& other = RigOf(*root);
      if (&other == &me || !other.MyChild) continue;
      const Vec3 away = WithY(Position() - other.MyChild->Position(), 0);
      const float apart = Length(away);
      // Short of the rounding of the last step apart, so that a frozen field stays still.
      if (apart >= kBodyRoom - kRounding || AreInContact(me, other)) continue;
      const Vec3 out = apart > 0 ? away / apart : kRight;
      // Whoever walked into the other in this frame gives that much of his step back, and goes on with what
      // is left of it, which takes him round the other. Only an overlap that neither walked into now, such as
      // one that a contact has left, is undone by easing both apart, each by his half.
      const float mine = std::max(0.0f, -glm::dot(OwnStep(), out));
      const float theirs = std::max(0.0f, glm::dot(other.stride->OwnStep(), out));
      const float overlap = kBodyRoom - apart, walked = mine + theirs, held = std::min(overlap, walked);
      const float rest = (overlap - held) / 2;
      const float my_share = walked > 0 ? held * mine / walked : 0;
      const float their_share = walked > 0 ? held * theirs / walked : 0;
      Push(out * (my_share + rest), mine > kRounding);
      other.stride->Push(-out * (their_share + rest), theirs > kRounding);
    }
  }
}

Vec3 Stride::OwnStep() const { return WithY(Position() - frame_start_, 0) - pushed_; }

void Stride::Push(Vec3 step, bool walked_in) {
  object().SetPosition(Position() + step);
  pushed_ += step;
  // Held by someone in his way while his clips walk him on, he turns off to step past him, quicker than his
  // route turns him back. He turns in his own step of the frame, which no turn may pass.
  if (!walked_in || !Rig().animator->root_motion || step == Vec3{}) return;
  // He keeps to the side that he chose until he is past, or he would turn to and fro.
  if (GameTime() >= sidestep_until_) sidestep_ = glm::cross(object().Forward(), step).y > 0 ? 1.0f : -1.0f;
  sidestep_until_ = GameTime() + kSidestepHold;
}

void Stride::LateUpdate() {
  if (!GameController::Instance || !GameController::IsGamePlaying || !Match().BallSnapped ||
      DeltaTime() == 0) {
    yaw_ = object().Yaw();
    wanted_yaw_.reset();
    return;
  }
  // Also in the frame that freezes the field, which may have moved him before it stopped him.
  KeepApart();
  if (!GameController::IsPaused && GameTime() < sidestep_until_)
    object().SetYaw(object().Yaw() + sidestep_ * kSidestepTurn * DeltaTime());
  // Whatever turned him in this frame asked for a new facing. Asked for once, a turn goes on in the frames
  // after, until he faces that way. A frozen figure keeps the rest for when he moves again.
  if (yaw_ && object().Yaw() != *yaw_) wanted_yaw_ = object().Yaw();
  if (yaw_ && wanted_yaw_) {
    const float most = GameController::IsPaused ? 0 : kFastestTurn * DeltaTime();
    const float turn = DeltaAngle(*yaw_, *wanted_yaw_);
    const float yaw = *yaw_ + std::clamp(turn, -most, most);
    if (DeltaAngle(object().Yaw(), yaw) != 0) object().SetYaw(yaw);
    if (std::abs(turn) <= most) wanted_yaw_.reset();
  }
  yaw_ = object().Yaw();
}

}  // namespace tevra
