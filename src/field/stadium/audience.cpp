/*
 * Sets a stadium's spectators cheering out of step with one another. BringCrowdToLife finds the
 * crowd objects by name and gives each a component, which waits for the end of the frame, passes
 * the atlas speed to the active crowds below it and then deals every figure its own look. Tinting
 * is a separate pass over AudienceParent's children, which the start-up does not call.
 */
#include "field/stadium/audience.h"

namespace tevra {
namespace {

constexpr float kSlowestPace = 0.8f;
constexpr float kFastestPace = 1.2f;
constexpr int kTenthsInMyColor = 7;

bool IsAudience(const Object* object) { return object->name.find("Audience") != std::string::npos; }

}  // namespace

void AudienceControlScript::StartForAnimation(CrowdAnimation controller) {
  AudienceController = controller;
  Start(Animate());
}

Routine AudienceControlScript::Animate() {
  co_await EndOfFrame();
  for (const Ref<Crowd>& crowd : ActiveCrowds())
    crowd->frames_per_second = AudienceController.frames_per_second;
  PlayAudAnimation();
}

void AudienceControlScript::PlayAudAnimation() {
  for (const Ref<Crowd>& crowd : ActiveCrowds()) {
    for (Crowd::Figure& figure : crowd->figures) {
      figure.which = random_.Int(1, Crowd::kKinds + 1);
      // Flips the side the figure has now, so a repeated call builds on the last one.
      if (random_.Int(0, 11) % 2 == 0) figure.mirrored = !figure.mirrored;
      figure.speed = random_.Float(kSlowestPace, kFastestPace);
    }
    // Told once per crowd, after all its figures have been altered.
    crowd->Changed();
  }
}

void AudienceControlScript::RandomizeAudienceAnimationSpeed() {
  for (const Object* group : AudienceParent->Children()) {
    const Ref<Crowd> crowd = group->Get<Crowd>();
    if (!crowd) continue;
    for (Crowd::Figure& figure : crowd->figures) {
      figure.speed = random_.Float(kSlowestPace, 1);
      // Draws of 0 to 6 take myColor, the rest ElsemyColor.
      figure.tint = random_.Int(0, 10) < kTenthsInMyColor ? myColor : ElsemyColor;
    }
    crowd->Changed();
  }
}

std::vector<Ref<Crowd>> AudienceControlScript::ActiveCrowds() const {
  // Gathered anew on each call, so a crowd switched on or off in between is treated as it stands
  // now.
  std::vector<Ref<Crowd>> crowds = object().GetAllBelow<Crowd>();
  std::erase_if(crowds, [](const Ref<Crowd>& crowd) { return !crowd->object().IsActiveInScene(); });
  return crowds;
}

void BringCrowdToLife(Object& stadium, CrowdAnimation controller) {
  for (Object* child : stadium.Children()) {
    // A match among the direct children ends the search; one found a level down does not, and the
    // loop goes on to the next child.
    if (IsAudience(child)) return child->Add<AudienceControlScript>().StartForAnimation(controller);
    const std::vector<Object*> parts = child->Children();
    const auto crowd = std::ranges::find_if(parts, IsAudience);
    if (crowd != parts.end()) (*crowd)->Add<AudienceControlScript>().StartForAnimation(controller);
  }
}

}  // namespace tevra
