/*
 * Splits a comma-separated list by taking names off its front until an empty one shows that it is
 * used up.
 */
#include "platform/text/enum_names.h"

namespace tevra::platform {

std::vector<std::string> SplitListedNames(std::string_view list) {
  std::vector<std::string> names;
  for (auto name = TakeListedName(list); !name.empty(); name = TakeListedName(list)) names.emplace_back(name);
  return names;
}

}  // namespace tevra::platform
