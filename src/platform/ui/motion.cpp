/*
 * Moves widgets over time in two ways. Tween and FadeTo are routines that apply a share from 0 to
 * 1 frame by frame, while Entrance and LoopingMotion work out their state from the real time at
 * each Present and adjust the appearance. UiAnimator runs one named clip at a time.
 */
#include "platform/ui/motion.h"

#include <numbers>

#include "platform/scene/engine.h"
#include "platform/ui/widget.h"

namespace tevra::platform {

float EaseOut(float t) { return 1 - std::pow(1 - Clamp01(t), 3.0f); }

float EaseOutBack(float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = Clamp01(t) - 1;
  // Passes its goal and returns: 0 at the start, about 1.09 halfway and exactly 1 at the end.
  return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

Routine Tween(float seconds, std::function<void(float)> apply, TweenClock clock) {
  for (float elapsed = 0; elapsed < seconds;
       elapsed += clock == TweenClock::Real ? RealDeltaTime() : DeltaTime()) {
    apply(elapsed / seconds);
    co_await NextFrame();
  }
  // Frames seldom land on the end, so the final state is applied separately. With no duration it
  // is the only call.
  apply(1);
}

Routine FadeTo(Ref<Object> object, float alpha, float seconds, TweenClock clock) {
  const Ref<CanvasGroup> group = Edit(*object).Part<CanvasGroup>();
  const auto fade = [group, from = group->alpha, alpha](float share) {
    // The group may be destroyed during the fade.
    if (group) group->alpha = Lerp(from, alpha, share);
  };
  return Tween(seconds, fade, clock);
}

void Entrance::Replay() { began_at_ = RealTime(); }

void Entrance::Present(Appearance& appearance) {
  // During the delay the time is negative, which EaseOut clamps to 0.
  const float share = seconds > 0 ? EaseOut(static_cast<float>(RealTime() - began_at_ - delay) / seconds) : 1;
  appearance.tint.a *= share;
  appearance.shift += from * (1 - share);
  appearance.scale *= Lerp(from_scale, 1, share);
}

void LoopingMotion::Present(Appearance& appearance) {
  // The remainder is taken in double, before the cast, so the motion stays smooth after a long
  // run.
  const auto phase = static_cast<float>(std::fmod(RealTime() / period, 1.0));
  const float wave = (1 - std::cos(2 * std::numbers::pi_v<float> * phase)) / 2;
  appearance.turn -= 360 * spin * phase;
  appearance.tint.a *= 1 - blink * wave;
  appearance.scale *= 1 + swell * wave;
  appearance.shift += sway * wave;
}

void UiAnimator::SetTrigger(std::string_view name) {
  const auto clip = clips.find(name);
  // An unknown name or inactive object leaves the current clip playing.
  if (clip == clips.end() || !object().IsActiveInScene()) return;
  playing_.Stop();
  playing_ = Start(clip->second());
}

}  // namespace tevra::platform
