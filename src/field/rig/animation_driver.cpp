/*
 * Turns requests for a player's actions into animator triggers and parameters. Simple actions set
 * their trigger at once, while transitions run as a routine that finds the clip's row, sets the
 * agent's speed, fires the trigger and reports back after the clip's length. The last trigger
 * fired or stance begun is kept in CurrentTrigger, which is how repeated requests are recognised.
 * The quarterback's clips depend on the play's family, and slowing down or easing the speed is
 * spread over frames.
 */
#include "field/looks/model_setup.h"
#include "field/rig/player_parts.h"

namespace tevra {
namespace {

using namespace NewAnimationTrigger;

constexpr int kDefensiveStances = 5;
constexpr double kStopDelay = 0.25;
constexpr float kPaceLostPerSecond = 2;
constexpr float kUsualEasing = 2;
constexpr float kEasedEnough = 0.01f;

struct QuarterbackClips {
  const char* catch_pose;
  const char* drop;
  const char* pass;
};

// By play family.
constexpr std::array<QuarterbackClips, 4> kQuarterbackClips{{
    {AnimatorTriggers::QBPose3Step, AnimatorTriggers::QBThreeStepDropTrigger, AnimatorTriggers::Throw3Step},
    {AnimatorTriggers::QBPose5Step, AnimatorTriggers::QBFiveStepDropTrigger, AnimatorTriggers::Throw5Step},
    {AnimatorTriggers::QBPose7Step, AnimatorTriggers::QBSevenStepDropTrigger, AnimatorTriggers::Throw7Step},
    {AnimatorTriggers::QBPosePlayActionStep, AnimatorTriggers::WaitForPlayAction,
     AnimatorTriggers::BulletPass},
}};

// A negative play value becomes a huge index in the cast, so the one comparison rejects it too.
// Callers must handle null.
const QuarterbackClips* ClipsOfCurrentPlay() {
  const auto family = static_cast<size_t>(Match().CurrentPlay);
  return family < kQuarterbackClips.size() ? &kQuarterbackClips[family] : nullptr;
}

/// One time in four the quarterback points out the defence before he sets.
bool DrawPointing() { return RandomInt(0, 16) % 5 == 0; }

}  // namespace

StateMachineAIManager& StateMachineAIManager::instance() {
  if (!_Instance) _Instance = FindComponent<StateMachineAIManager>();
  if (!_Instance) _Instance = Object::Create("StateMachineAIManager").Add<StateMachineAIManager>();
  return *_Instance;
}

PlayerMovement_AI& StateMachineAIManager::_PlayerMovement_AI() const { return *Rig().playerMovement_AI; }

int StateMachineAIManager::GetIndexInAnimationDataBase(std::string_view name) {
  const auto& clips = AnimationTables().animationClipData.clips;
  // The first matching row wins if a name occurs twice; a match in the third row gives 2.
  const auto row =
      std::ranges::find_if(clips, [name](const auto& clip) { return NameOf(clip.Trigger) == name; });
  return row == clips.end() ? -1 : static_cast<int>(row - clips.begin());
}

const AnimationData::Clip& StateMachineAIManager::ClipRow(std::string_view name) {
  const int index = GetIndexInAnimationDataBase(name);
  if (index < 0) throw std::out_of_range(fmt::format("the clip table has no row for {}", name));
  return AnimationTables().animationClipData.clips[index];
}

void State_Machine_AI::OnCreate() { NavMeshMovementAi = object().Get<NavMeshMovement>(); }

// Blocks, catches and tackles set their triggers without coming through here, so CurrentTrigger
// goes on naming what was started before them.
void State_Machine_AI::Fire(std::string_view trigger) {
  CurrentTrigger = trigger;
  MyAnimator().SetTrigger(trigger);
}

void State_Machine_AI::FireOnce(std::string_view trigger) {
  if (CurrentTrigger != trigger) Fire(trigger);
}

void State_Machine_AI::PlayStanceAnimation() {
  if (CurrentTrigger == StanceTrigger) return;
  CurrentTrigger = StanceTrigger;
  const AnimationEnums::StanceIntInum stance = Rig().modelSetup->MyStance;
  MyAnimator().SetInteger(WhichStanceTrigger, static_cast<int>(stance));
  if (stance == AnimationEnums::StanceIntInum::DefStance) {
    // The upper bound is excluded, so this draws 0 to 4.
    MyAnimator().SetInteger(WhichDefStanceTrigger, RandomInt(0, kDefensiveStances));
  }
  // CurrentTrigger already names the stance even when he points, so a repeated call returns early
  // and does not draw again.
  const bool points = _PlayerMovement_AI().IsQuarterback() && DrawPointing();
  MyAnimator().SetTrigger(points ? QBPointingTrigger : StanceTrigger);
}

void State_Machine_AI::PlayBlock() {
  MyAnimator().SetBool(IsOffenceFloatTriger, !_PlayerMovement_AI().IsDefender());
  MyAnimator().SetTrigger(BlockTrigger);
}

void State_Machine_AI::PlayWaitforPlayer() {
  if (CurrentTrigger == MoveIdelTrigger) Fire(WaitForPlayerTrigger);
}

void State_Machine_AI::PlayTackleAnimations(bool IsTackler) {
  // The order of the test matters: a tackler never touches the flag, while the first call for a
  // tackled player sets it and plays, and later ones return.
  if (!IsTackler && std::exchange(HasBeenTackled, true)) return;
  MyAnimator().SetFloat(WhichTackleFloatTriger, SelecteTackleFloat);
  MyAnimator().SetTrigger(IsTackler ? TackleTrigger : TackledTrigger);
}

void State_Machine_AI::PlayRunAnimation(float MoveSpeed) {
  MyAnimator().SetFloat(SpeedFloatTrigger, MoveSpeed);
  // Fires even if he is already running; the overload without a speed then only updates the
  // parameter.
  Fire(MoveIdelTrigger);
}

void State_Machine_AI::PlayRunAnimation() {
  MyAnimator().SetFloat(SpeedFloatTrigger, _PlayerMovement_AI().MovementSpeed);
  FireOnce(MoveIdelTrigger);
}

void State_Machine_AI::PlayCatchAnimation(float WhichCatch) {
  MyAnimator().SetFloat(WhichCatchFloatTriger, WhichCatch);
  MyAnimator().SetTrigger(CatchTrigger);
}

void State_Machine_AI::TurnPlayerSpeed() {
  _PlayerMovement_AI().RunAt(0);
  MyAnimator().SetFloat(TurnSpeedFloatTrigger, -1);
}

void State_Machine_AI::ChangeNavMeshSpeed(std::string_view name) {
  // Throws for a name that has no row. A row with speed 0 leaves the agent's speed alone, because
  // SetSpeed ignores 0.
  NavMeshMovementAi->SetSpeed(ClipRow(name).NavMeshData.Speed);
}

void State_Machine_AI::QB_CatchPoseAnimation(Completion done) {
  const QuarterbackClips* clips = ClipsOfCurrentPlay();
  // For a play outside the table nothing starts and `done` is not called, so callers cannot count
  // on it.
  if (!clips) return;
  PlayTransition(clips->catch_pose, std::move(done));
  ThrowAnimation = clips->pass;
}

void State_Machine_AI::QB_PlayThrowAnimation(Completion done) {
  if (const QuarterbackClips* clips = ClipsOfCurrentPlay()) PlayTransition(clips->drop, std::move(done));
}

std::string_view State_Machine_AI::ThrowAnimation2() const {
  const QuarterbackClips* clips = ClipsOfCurrentPlay();
  // The fallback gives QBThrowBall a clip to name for any play.
  return clips ? clips->pass : AnimatorTriggers::Throw3Step;
}

void State_Machine_AI::QBThrowBall(Completion done) {
  _PlayerMovement_AI().RotateQb();
  PlayTransition(ThrowAnimation2(), std::move(done));
}

void State_Machine_AI::PlayCenterPlayerStanceAnimation(Completion done) {
  // The table serves only as a test here; the stance is the same for every family.
  if (ClipsOfCurrentPlay()) PlayTransition(AnimatorTriggers::StanceTrigger, std::move(done));
}

void State_Machine_AI::PlayTransition(std::string_view name, Completion done) {
  // The routine outlives this call, so it gets its own copy of the name instead of a view.
  Start(AnimationPlayer(std::move(done), std::string(name)));
}

Routine State_Machine_AI::AnimationPlayer(Completion done, std::string name) {
  if (CurrentTrigger == name) co_await NextFrame();
  // Checked before ClipRow, which would throw. `done` is not called on this path.
  if (GetIndexInAnimationDataBase(name) < 0) {
    LogError("The clip table has no row for {}", name);
    co_return;
  }
  ChangeNavMeshSpeed(name);
  Fire(name);
  co_await Seconds(ClipRow(name).ClipLength);
  if (done) done();
}

void State_Machine_AI::RunToStop() {
  if (!stopping_.IsRunning()) stopping_ = Start(BeginStop());
}

Routine State_Machine_AI::BeginStop() {
  co_await Seconds(kStopDelay);
  MyAnimator().root_motion = true;
  // A pace of 5 falls by 2 a second and is gone after about 2.5 seconds, on top of the delay.
  while (_PlayerMovement_AI().MovementSpeed > 0) {
    _PlayerMovement_AI().MovementSpeed -= kPaceLostPerSecond * DeltaTime();
    MyAnimator().SetFloat(SpeedFloatTrigger, _PlayerMovement_AI().MovementSpeed);
    co_await NextFrame();
  }
  // The last step can overshoot below 0, so the animator is given an exact 0.
  MyAnimator().SetFloat(SpeedFloatTrigger, 0);
  _PlayerMovement_AI().WalkAfterOver();
}

void State_Machine_AI::SetPlayerSpeed(float RequiredSpeed, float StopSpeed) {
  // The target is a field, so an easing routine that is already running turns to the new value as
  // well.
  PlayeranimationSpeed = RequiredSpeed;
  Start(SetAnimatorSpeed(StopSpeed));
}

Routine State_Machine_AI::SetAnimatorSpeed(float StopSpeed) {
  const float rate = StopSpeed == 0 ? kUsualEasing : StopSpeed;
  while (std::abs(PlayerCurrentAnimationSpeed - PlayeranimationSpeed) > kEasedEnough) {
    // Each frame closes a share of the remaining gap: at rate 2 and 0.02 seconds that is 4%, so a
    // gap of 5 shrinks to 4.8. The gap never quite closes this way, hence the threshold and the
    // exact value set after the loop.
    PlayerCurrentAnimationSpeed = Lerp(PlayerCurrentAnimationSpeed, PlayeranimationSpeed, DeltaTime() * rate);
    MyAnimator().SetFloat(SpeedFloatTrigger, PlayerCurrentAnimationSpeed);
    co_await NextFrame();
  }
  PlayerCurrentAnimationSpeed = PlayeranimationSpeed;
  MyAnimator().SetFloat(SpeedFloatTrigger, PlayerCurrentAnimationSpeed);
}

}  // namespace tevra
