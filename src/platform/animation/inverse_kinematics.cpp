/*
 * Adjusts a posed skeleton so that its head, hands and knees follow goals in the world. Limbs are
 * solved as a triangle of two bone lengths and the distance to the goal, then turned one bone at a
 * time. It starts from the pose the clips left, and weights blend from there toward the goal, so
 * it must run after the bones are set.
 */
#include "platform/animation/inverse_kinematics.h"

#include <algorithm>

namespace tevra::platform {
namespace {

constexpr float kFarthestGazeDegrees = 80;

/// Two bones and the joint at their end: an arm or a leg.
struct Limb {
  // Bones are found by joined names such as "LeftUpperArm". A missing one leaves a null reference,
  // so the limb must be tested before Reach.
  Limb(Object& figure, const std::string& side, const char* upper_name, const char* lower_name,
       const char* end_name)
      : upper(figure.FindBelow(side + upper_name)),
        lower(figure.FindBelow(side + lower_name)),
        end(figure.FindBelow(side + end_name)) {}

  /// Puts the end as near to the goal as it reaches, with the middle joint toward `bend`.
  void Reach(Vec3 goal, Vec3 bend) const {
    const Vec3 root = upper->Position();
    const float first = Distance(root, lower->Position()),
                second = Distance(lower->Position(), end->Position());
    // Keeps the triangle possible and the span above zero. With bones of 3 and 2, a goal at 10
    // counts as 5, a straight limb, and one at 0.5 as 1.001.
    const float span =
        std::min(std::max(Distance(root, goal), std::abs(first - second) + 1e-3f), first + second);
    const Vec3 along = Normalized(goal - root);
    // The part of the bend direction that is square to the line from root to goal.
    const Vec3 aside = Normalized(bend - root - along * glm::dot(bend - root, along));
    // The law of cosines gives how far along that line the middle joint lies. With bones 3 and 4
    // and span 5 it is 1.8, and the joint stands 2.4 aside.
    const float middle = (first * first - second * second + span * span) / (2 * span);
    Aim(*upper, *lower,
        root + along * middle + aside * std::sqrt(std::max(first * first - middle * middle, 0.0f)));
    // Turning the upper bone has carried the lower one along, so this aim must come second.
    Aim(*lower, *end, goal);
  }
  static void Aim(Object& bone, const Object& child, Vec3 point) {
    bone.SetRotation(RotationBetween(child.Position() - bone.Position(), point - bone.Position()) *
                     bone.Rotation());
  }
  explicit operator bool() const { return upper && lower && end; }

  Ref<Object> upper, lower, end;
};

void PlaceHand(const IkGoals::Hand& goal, Object& figure, const char* side) {
  if (goal.position_weight <= 0 && goal.rotation_weight <= 0) return;
  const Limb arm(figure, side, "UpperArm", "Forearm", "Hand");
  if (!arm) return;
  // Elbows hang, which also settles the bend of an arm that is straight.
  const Vec3 bend = arm.lower->Position() - kUp * (0.2f * goal.position_weight);
  // At position weight 0 the goal is where the hand already is, so only its rotation changes.
  arm.Reach(Lerp(arm.end->Position(), goal.position, goal.position_weight), bend);
  arm.end->SetRotation(Slerp(arm.end->Rotation(), goal.rotation, goal.rotation_weight));
}

void PointKnee(const IkGoals::Point& goal, Object& figure, const char* side) {
  if (goal.weight <= 0) return;
  const Limb leg(figure, side, "UpperLeg", "LowerLeg", "Foot");
  if (!leg) return;
  // Kept before the leg turns, because the foot is carried along; its rotation is put back at the
  // end.
  const Pose foot = leg.end->WorldPose();
  leg.Reach(foot.position, Lerp(leg.lower->Position(), goal.position, goal.weight));
  leg.end->SetRotation(foot.rotation);
}

void Gaze(const IkGoals::Point& goal, Object& figure) {
  const Ref<Object> head = goal.weight > 0 ? figure.FindBelow("Head") : nullptr;
  if (!head) return;
  const Quat looking = LookRotation(goal.position - head->Position());
  // The limit applies before the weight: a goal 120 degrees away at weight 0.5 turns the head 40.
  head->SetRotation(
      Slerp(head->Rotation(), RotateTowards(head->Rotation(), looking, kFarthestGazeDegrees), goal.weight));
}

}  // namespace

void ReachFor(const IkGoals& goals, Object& figure) {
  Gaze(goals.gaze, figure);
  PlaceHand(goals.left_hand, figure, "Left");
  PlaceHand(goals.right_hand, figure, "Right");
  PointKnee(goals.left_knee, figure, "Left");
  PointKnee(goals.right_knee, figure, "Right");
}

}  // namespace tevra::platform
