/*
 * Moves each fading widget's opacity toward a target by a step scaled to the frame's time, then
 * writes it onto the colour taken in OnStart. The pulse swaps its target near each limit, while
 * the fade-in waits for a delayed call to raise its flag. The third widget chooses between two
 * objects each time it is enabled.
 */
#include "frontend/effects/fades.h"

#include "season/season_mode_manager.h"

namespace tevra {
namespace {

constexpr float kTurnWithin = 0.02f;
constexpr double kSecondsBeforeFade = 2.5;
constexpr float kFadePerSecond = 0.35f;

}  // namespace

void FoodGlow::OnStart() {
  glowImage = object().Get<Text>();
  defaultColor = glowImage->color;
  nameOfCover = object().name;
  LogInfo("Glow {}", nameOfCover);
}

void FoodGlow::Update() {
  magicVariable = MoveTowards(magicVariable, targetVariable, DeltaTime() * pingPongSpeed);
  // With the default limits the pulse turns at about 0.88 and 0.37, just short of 0.9 and 0.35.
  if (std::abs(magicVariable - targetVariable) <= kTurnWithin) {
    if (targetVariable == maxLimit) {
      targetVariable = minLimit;
    } else if (targetVariable == minLimit) {
      targetVariable = maxLimit;
    }
  }
  glowImage->color = defaultColor.WithAlpha(magicVariable);
  colorAlphaLog = glowImage->color.a;
}

void imageFadingScript::OnStart() {
  glowImage = object().Get<Image>();
  defaultColor = glowImage->color;
  CallAfter(kSecondsBeforeFade, [this] { addingWait(); });
}

void imageFadingScript::Update() {
  if (!isTime) return;
  startVariable = MoveTowards(startVariable, targetVariable, kFadePerSecond * DeltaTime());
  glowImage->color = defaultColor.WithAlpha(startVariable);
  colorAlphaLog = glowImage->color.a;
  if (startVariable == 1) isTime = false;
}

void QBImgHandler::OnEnable() {
  const bool first_week = SeasonModeManager::instance->currWeek == 1;
  DorranInsImg->SetActive(first_week);
  QBimg->SetActive(!first_week);
}

}  // namespace tevra
