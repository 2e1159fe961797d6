#pragma once

#include <string>
#include <vector>

namespace tevra {

/// Bytes as they might come back from a disk or a line that let them down.
struct Damage {
  std::string what;
  std::string bytes;
};

/// The common ways for good bytes to go bad: cut short at a few places, a single bit flipped at a few others,
/// nothing at all, and JSON of another type than a record. Each test adds the values out of range that matter
/// to its own data.
std::vector<Damage> DamagesOf(const std::string& whole);

}  // namespace tevra
