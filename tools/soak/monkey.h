#pragma once

#include "driver/driver.h"
#include "platform/core/random.h"

namespace tevra {

/// One random tap, drag, key or text, and a random pause that may be no time at all.
void ActAtRandom(Driver& game, Random& random);

template <class List>
const auto& AnyOf(const List& list, Random& random) {
  return list[random.Int(0, static_cast<int>(std::size(list)))];
}

}  // namespace tevra
