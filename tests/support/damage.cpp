/*
 * Builds a list of spoilt copies of the given bytes, each with a description for a failure's
 * message.
 */
#include "support/damage.h"

#include <fmt/format.h>

namespace tevra {

std::vector<Damage> DamagesOf(const std::string& whole) {
  constexpr int kPlaces = 8;
  std::vector<Damage> damages = {{"empty", ""}};
  for (const std::size_t kept : {std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
    // For empty input size() - 1 wraps to a huge number, and this check drops it.
    if (kept < whole.size()) damages.push_back({fmt::format("cut to {} bytes", kept), whole.substr(0, kept)});
  }
  for (int place = 1; place < kPlaces && !whole.empty(); ++place) {
    const std::size_t at = whole.size() * place / kPlaces;
    std::string flipped = whole;
    // With 80 bytes, place 3 flips bit 3 of byte 30.
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << place % 8));
    damages.push_back({fmt::format("bit {} flipped at byte {}", place % 8, at), flipped});
  }
  for (const char* other : {"[]", R"("text")", "42", "null", "true"}) {
    damages.push_back({fmt::format("JSON {}", other), other});
  }
  return damages;
}

}  // namespace tevra
