#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tevra::platform {

/// A component whose live instances are listed, in the order in which they were enabled.
/// This is how the renderer finds meshes and the physics finds colliders.
template <class T>
class Rostered : public Component {
 public:
  /// Copy the list before calling anything that may enable or disable its members.
  static const std::vector<T*>& All() { return roster_; }

 protected:
  void OnEnable() override { roster_.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(roster_, static_cast<T*>(this)); }

 private:
  static inline std::vector<T*> roster_;
};

}  // namespace tevra::platform
