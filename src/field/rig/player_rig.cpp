#include "field/field_size.h"
#include "field/rig/player_parts.h"
#include "platform/render/camera.h"

namespace tevra {

void AllPlayerScriptRef::SetPause(bool SetTo) {
  // Otherwise a second freeze would save the zeros of the first, and he would stand still ever after.
  if (std::exchange(paused_, SetTo) == SetTo) return;
  if (SetTo) {
    AnimatorSpeed = std::exchange(animator->speed, 0);
    playerMovement_AI->StopCovering();
    playerMovement_AI->StopWandering();
  } else {
    animator->speed = AnimatorSpeed == 0 ? 1 : AnimatorSpeed;
  }
  playerMovement_AI->BlockMovePaused = SetTo;

  if (!agent) return;
  if (SetTo) NavMeshSpeed = agent->speed;
  agent->speed = SetTo ? 0 : NavMeshSpeed;
  agent->stopped = agent->frozen = SetTo;
}

void Player::StopPlayer() {
  AllPlayerScriptRef& rig = Rig();
  rig.navMeshMovement->StopAgent();
  if (rig.agent) rig.agent->ground = kRunOffArea;
  rig.animator->SetTrigger(NewAnimationTrigger::NoBallTrigger);
  if (!rig.playerMovement_AI->IsFree()) return;

  // He slows down from the pace that he really has, which is none if he had already arrived.
  float& pace = rig.playerMovement_AI->MovementSpeed;
  pace = std::min(pace, rig.stride->Pace());
  rig.animator->SetFloat(NewAnimationTrigger::SpeedFloatTrigger, pace);
  rig.animator->root_motion = true;
  rig.state_Machine_AI->RunToStop();
}

void Player::Update() {
  if (!DeveloperKeyHeld("Tab") || !Service<Input>().Pressed() || !Camera::Main()) return;
  const auto hit = RayCast(Camera::Main()->ScreenToRay(Service<Input>().Pointer()));
  // His hands' catch sphere is his too.
  if (hit && (hit->collider == Rig().box ||
              hit->collider == Rig().playerMovement_AI->PlayerCatchPos->Get<Collider>()))
    Rig().object().SetActive(false);
}

}  // namespace tevra
