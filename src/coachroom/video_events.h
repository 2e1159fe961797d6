#pragma once

#include "platform/scene.h"

namespace tevra {

class EventManager : public Component {
 public:
  using VirtualCoachVideoClickAction = Event<>::Handler;

  /// A download has ended, and its video can be played.
  static inline Event<> OnClickVideoEnable;
  static inline Event<> OnClickVideoDisable;

  static void OnCurrentVideoClickEnable() { OnClickVideoEnable.Raise(); }
  static void OnCurrentVideoClickDisable() { OnClickVideoDisable.Raise(); }
};

}  // namespace tevra
