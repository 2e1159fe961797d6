#pragma once

#include "field/play_context.h"

namespace tevra {

/// While the field is frozen, a ring lies under each defender with its point the way he faces. Without it a
/// dark uniform is lost on a painted end zone, and so is a man whom a receiver is just running past.
class DefenderRings : public Component {
 private:
  void LateUpdate() override;
  Object& Ring(int index);

  float opacity_ = 0;
};

}  // namespace tevra
