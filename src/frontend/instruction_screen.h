#pragma once

#include "platform/ui.h"

namespace tevra {

/// The coach's line on the season's set-up. Its object carries a CanvasGroup.
class InstructionScreen : public Component {
 public:
  static inline Ref<InstructionScreen> instance;

  void ChangeAlpha(int value) { thisCanvasGroup->alpha = static_cast<float>(value); }
  bool CheckInstructionScrrenAlpha() const { return thisCanvasGroup->alpha != 0; }

  Ref<Text> dorranInstructionText;

 private:
  void OnCreate() override {
    instance = this;
    thisCanvasGroup = object().Get<CanvasGroup>();
  }

  Ref<CanvasGroup> thisCanvasGroup;
};

}  // namespace tevra
