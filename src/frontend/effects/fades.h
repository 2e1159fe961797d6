// Widgets that pulse, fade in or take turns.
#pragma once

#include "platform/ui.h"

namespace tevra {

/// Swings the opacity of its object's text between two limits, if its target starts as one of them.
class FoodGlow : public Component {
 public:
  Ref<Text> glowImage;
  Color defaultColor;
  std::string nameOfCover;
  /// The present opacity.
  float magicVariable = 0.4f;
  float pingPongSpeed = 0.5f;
  float maxLimit = 0.9f;
  float minLimit = 0.35f;
  float targetVariable = maxLimit;
  float colorAlphaLog = 0;

 private:
  void OnStart() override;
  void Update() override;
};

/// Fades its object's image in, after a wait.
class imageFadingScript : public Component {
 public:
  Ref<Image> glowImage;
  Color defaultColor;
  bool isTime = false;
  /// The present opacity.
  float startVariable = 0;
  float targetVariable = 1;
  float colorAlphaLog = 0;

 private:
  void OnStart() override;
  void Update() override;
  void addingWait() { isTime = true; }
};

/// Shows the coach's instructions in a season's first week, and the quarterback after it.
class QBImgHandler : public Component {
 public:
  Ref<Object> QBimg, DorranInsImg;

 private:
  void OnEnable() override;
};

}  // namespace tevra
