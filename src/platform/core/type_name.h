#pragma once

#include <string>
#include <typeinfo>

namespace tevra::platform {

/// A type's name as it is written in the code, without its namespaces.
std::string ReadableName(const std::type_info& type);

}  // namespace tevra::platform
