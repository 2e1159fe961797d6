#pragma once

#include "field/rig/player_rig.h"
#include "platform/render/mesh_renderer.h"

namespace tevra {

/// In the editor a figure has no mind of his own: he stands on his marker, runs when it walks its route, and
/// has that route chalked on the turf.
class MarkerFigure : public PlayerPart {
 private:
  void OnCreate() override;
  void LateUpdate() override;
  void Follow(Vec3 spot);

  Ref<LineRenderer> chalk_;
  Vec3 home_;
  bool running_ = false;
};

}  // namespace tevra
