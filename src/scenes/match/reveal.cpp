/*
 * Fades a widget in or out while sliding it, through two named clips that share one CanvasGroup.
 * AddReveal records the widget's offset as its resting place, so the widget has to be positioned
 * before the call.
 */
#include "scenes/match/screens.h"

namespace tevra {
namespace {

constexpr float kRevealSeconds = 0.22f;

/// Goes on from wherever the last clip left the widget.
Routine Reveal(Ref<CanvasGroup> group, float to_alpha, Vec2 home, Vec2 from) {
  const std::function<void(float)> apply = [=, from_alpha = group->alpha](float share) {
    group->alpha = Lerp(from_alpha, to_alpha, EaseOut(share));
    // The offset follows alpha and not time: at alpha 0.25 the widget is three quarters of `from`
    // away from home. A clip that starts halfway therefore does not jump.
    Rect::Of(group->object()).offset = home + from * (1 - group->alpha);
  };
  co_await Tween(kRevealSeconds, apply);
}

}  // namespace

UiAnimator& AddReveal(Object& widget, const char* show, const char* hide, Vec2 from) {
  const Ref<CanvasGroup> group = widget.Add<CanvasGroup>();
  group->alpha = 0;
  group->blocks_pointer = false;
  const Vec2 home = Rect::Of(widget).offset;
  UiAnimator& animator = widget.Add<UiAnimator>();
  animator.clips[show] = [=] { return Reveal(group, 1, home, from); };
  animator.clips[hide] = [=] { return Reveal(group, 0, home, from); };
  return animator;
}

}  // namespace tevra
