#pragma once

#include <cstdint>

namespace tevra::platform {

/// A small seedable generator that gives the same numbers on every machine.
/// The game's own is reached through RandomInt and RandomFloat; drawing and sound make one for themselves.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  /// A whole number in [low, high), or `low` when that range is empty.
  int Int(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{high} - low)));
  }
  float Float(float low, float high) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
  }

 private:
  uint64_t Next() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
  }

  uint64_t state_;
};

}  // namespace tevra::platform
