#pragma once

#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"

namespace tevra {

/// How a crowd's cheering atlas is played.
struct CrowdAnimation {
  float frames_per_second = 8;
};

/// Brings the crowds on and below its object to life, no two spectators quite alike.
class AudienceControlScript : public Component {
 public:
  /// Takes effect at the end of the frame.
  void StartForAnimation(CrowdAnimation controller);
  /// Gives every spectator a way of cheering, a side and a pace, at once.
  void PlayAudAnimation();
  /// Gives every spectator of AudienceParent's children a slower pace and one of the two tints.
  void RandomizeAudienceAnimationSpeed();

  Ref<Object> AudienceParent;
  Color myColor;
  Color ElsemyColor;

 private:
  Routine Animate();
  std::vector<Ref<Crowd>> ActiveCrowds() const;

  CrowdAnimation AudienceController;
  /// The crowd is only looked at, so its size must not change the match's chances.
  Random random_;
};

/// Starts the crowds of a stadium: the objects with "Audience" in their name among its children, or one level
/// further down.
void BringCrowdToLife(Object& stadium, CrowdAnimation controller);

}  // namespace tevra
