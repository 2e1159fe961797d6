/*
 * Moves preview figures along a route in two ways. The first turns a figure towards a trigger and
 * moves that trigger on when the figure touches it; the forward motion comes from the rig's
 * movement part. It needs its points before it is started, since starting puts the trigger on one
 * of them. The second places a figure by elapsed time, and is added to figures that are set up at
 * the markers.
 */
#include "editor/routes/route_walkers.h"

#include "field/editor_port.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

constexpr float kStraightTriggerRadius = 0.5f;
constexpr float kCurveTriggerRadius = 0.2f;
// A curve's first points lie under the player's feet.
constexpr int kFirstCurvePoint = 2;
constexpr float kWalkerPace = 2.2f;
constexpr float kStraightTurnEasing = 10;
constexpr float kCurveTurnEasing = 100;
constexpr float kTraverseTurnEasing = 5;

}  // namespace

void PlayAnimateScript::SetHandlePositions(std::vector<Vec3> points) {
  isStraightPath = true;
  // The size is a diameter, 1 for the radius of 0.5; DisplaceTrigger halves it again to get the
  // radius back.
  destinationTrigger->size = Vec3(2 * kStraightTriggerRadius);
  handlePositions = std::move(points);
}

void PlayAnimateScript::SetCurvePathPositions(std::vector<Vec3> points) {
  isStraightPath = false;
  destinationTrigger->size = Vec3(2 * kCurveTriggerRadius);
  curvePositions = std::move(points);
  for (Vec3& point : curvePositions) point.y = 0;
}

void PlayAnimateScript::OnEnable() {
  if (animator) animator->SetEnabled(true);
  currentIndex = 0;
}

void PlayAnimateScript::OnDisable() {
  // Finish disables the component, so the points have to be set again before another run.
  handlePositions.clear();
  curvePositions.clear();
}

int PlayAnimateScript::LastIndex() const {
  // Gives -1 for an empty list; the cast to int comes before the subtraction, which would wrap
  // around on an unsigned size.
  return static_cast<int>((isStraightPath ? handlePositions : curvePositions).size()) - 1;
}

void PlayAnimateScript::MoveTriggerTo(int index) {
  // The index is stored even when it lies past the end, but the trigger then stays put. A curve of
  // two points does this at the start, as it begins at index 2.
  currentIndex = index;
  if (index > LastIndex()) return;
  destinationTrigger->object().SetPosition((isStraightPath ? handlePositions : curvePositions)[index]);
}

void PlayAnimateScript::AnimatePlay() {
  animatePlayStarted = shouldAnimate = true;
  MoveTriggerTo(isStraightPath ? 0 : kFirstCurvePoint);
  Rig().playerMovement_AI->MovementSpeed = kWalkerPace;
  Rig().state_Machine_AI->PlayRunAnimation();
}

Routine PlayAnimateScript::Wait(float time) {
  MoveTriggerTo(isStraightPath ? 0 : kFirstCurvePoint);
  co_await Seconds(time);
  if (animator->StateName() == "Idle") shouldAnimate = true;
}

void PlayAnimateScript::Update() {
  if (!shouldAnimate || targetReached || Rig().playerMovement_AI->MyRole == TeamPlayers::QB) return;
  targetDestination = destinationTrigger->object().Position() - Position();
  // On a straight path the height difference is dropped, so the figure turns without tilting.
  const Quat look = LookRotation(isStraightPath ? WithY(targetDestination, 0) : targetDestination);
  const float easing = isStraightPath ? kStraightTurnEasing : kCurveTurnEasing;
  object().SetRotation(Slerp(object().Rotation(), look, easing * DeltaTime()));
}

bool PlayAnimateScript::IsOwnTrigger(const Collider& other) const {
  // Figures can run through one another's triggers, so the collider itself is compared and not
  // just its tag.
  return animatePlayStarted && &other == destinationTrigger.Get() && other.object().tag == kTriggerTag;
}

void PlayAnimateScript::OnTriggerEnter(Collider& other) {
  if (!IsOwnTrigger(other) || !shouldAnimate) return;
  if (!isStraightPath) return DisplaceTrigger();
  if (currentIndex < LastIndex()) return MoveTriggerTo(currentIndex + 1);
  LogInfo("<color=aqua><b>Target Reached for : </b></color>{}", object().Parent()->name);
  targetReached = true;
  Rig().state_Machine_AI->PlayIdleAnimation();
}

void PlayAnimateScript::OnTriggerStay(Collider& other) {
  // The first step inside is merely counted. On a curve, a trigger that was moved on may still
  // touch the figure, so no new enter follows; the second step then moves it along.
  if (!IsOwnTrigger(other) || ++(isStraightPath ? count2 : count) < 2) return;
  if (!isStraightPath) return DisplaceTrigger();
  if (currentIndex < LastIndex()) {
    ++currentIndex;
    return;
  }
  targetReached = true;
  count2 = 0;
  Finish();
}

void PlayAnimateScript::OnTriggerExit(Collider& other) {
  if (IsOwnTrigger(other) && !isStraightPath) count = 0;
}

// Passes over points that lie closer together than the trigger's radius. With radius 0.2, the
// index at 2 and x values 0, 0.1, 0.5, 0.9, 1.3 from there on, the gap is found at 3, the
// increment still runs to 4, and the trigger goes to 5, at 0.9.
void PlayAnimateScript::DisplaceTrigger() {
  const float radius = destinationTrigger->size.x / 2;
  for (bool gap = false; !gap && currentIndex < LastIndex(); ++currentIndex) {
    gap = Distance(curvePositions[currentIndex], curvePositions[currentIndex + 1]) > radius;
  }
  LogInfo("Current Index is : {} and the time is : {}", currentIndex, GameTime());
  currentIndex >= LastIndex() ? Finish() : MoveTriggerTo(currentIndex + 1);
}

void PlayAnimateScript::Finish() {
  Rig().state_Machine_AI->PlayIdleAnimation();
  SetEnabled(false);
}

void OffensivePlayer::OnCreate() {
  animator = object().Get<Animator>();
  if (animator) return;
  LogError("{} has no animator", object().name);
  SetEnabled(false);
}

void OffensivePlayer::Animate() {
  animator->SetEnabled(true);
  animator->SetTrigger(NewAnimationTrigger::MoveIdelTrigger);
}

Routine OffensivePlayer::Traverse() {
  LogInfo("BEFPRE DECREASING : {}", Port<EditorPort>().State().numberOfAnimationsPlaying);
  while (_timer <= totalTime) {
    // Advanced before the point is asked for, so the last pass can go slightly beyond totalTime:
    // 9.99 plus a frame of 0.02 gives 10.01.
    _timer += DeltaTime();
    const Vec3 point = GetPoint(_timer);
    const Quat look = LookRotation(point - object().Position());
    object().SetRotation(Slerp(object().Rotation(), look, kTraverseTurnEasing * DeltaTime()));
    object().SetPosition(point);
    co_await NextFrame();
  }
}

void GameManager::InstantiateTheOffense() {
  for (const Ref<PlayEditorPlayerScript>& marker : offensiveTransforms) {
    Object& player =
        Instantiate(playerPrefab, object(), {marker->object().Position(), marker->object().Rotation()});
    // The animator stays off until Animate switches it on.
    player.Get<Animator>()->SetEnabled(false);
    OffensivePlayer& walker = player.Add<OffensivePlayer>();
    // The list is copied but its handles are shared: a handle moved later is noticed, one added
    // later is not.
    walker.waypoints = marker->HandlePositionsList;
    walker.isPathStraight = marker->IslineAdded;
  }
}

}  // namespace tevra
