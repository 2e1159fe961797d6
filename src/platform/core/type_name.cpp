/*
 * Demangles a type's name and cuts off its scopes, falling back on the raw name when demangling
 * fails.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace tevra::platform {

std::string ReadableName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = full ? full.get() : type.name();
  // Searching back from the first '<' ignores scopes inside template arguments: "a::List<b::Item>"
  // gives "List<b::Item>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace tevra::platform
