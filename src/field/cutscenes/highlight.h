#pragma once

#include "frame/animation_triggers.h"
#include "platform/ui/motion.h"

namespace tevra {

/// The wipe that hides a cut: it covers the screen, and at its half-way point starts to uncover it.
class HightLightScript : public Component {
 public:
  static inline Ref<HightLightScript> _Instance;

  void ShowHighlight() { _myAnimator->SetTrigger(AnimatorTriggers::HIGHLIGHT); }
  void ShowStartToHalf() { _myAnimator->SetTrigger(AnimatorTriggers::STARTTOHALF); }
  void ShowHalftoEnd() { _myAnimator->SetTrigger(AnimatorTriggers::HALFTOEND); }

  Ref<UiAnimator> _myAnimator;

 private:
  void OnCreate() override { _Instance = this; }
};

}  // namespace tevra
