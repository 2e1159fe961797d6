/*
 * Keeps one process-wide list of reset functions, which ResetRunStatics runs in the order of
 * registration.
 */
#include "platform/core/run_static.h"

#include <vector>

namespace tevra::platform {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built at the first call, so statics of other source files can register while they initialise.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AtEveryRunStart(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunStatics() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace tevra::platform
