#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enumeration numbered from 0 whose names are known at run time.
#define TEVRA_ENUM(Name, ...)      \
  enum class Name { __VA_ARGS__ }; \
  constexpr std::string_view EnumNameList(Name) { return #__VA_ARGS__; }

namespace tevra::platform {

template <class E>
concept NamedEnum = requires(E value) {
  EnumNameList(value);
};

/// Cuts the first name off a comma-separated list.
constexpr std::string_view TakeListedName(std::string_view& list) {
  list.remove_prefix(std::min(list.find_first_not_of(", "), list.size()));
  const std::string_view name = list.substr(0, list.find_first_of(", "));
  list.remove_prefix(name.size());
  return name;
}

std::vector<std::string> SplitListedNames(std::string_view list);

/// Every name of an enumeration; a value's number is its position.
template <NamedEnum E>
const std::vector<std::string>& NamesOf() {
  static const std::vector<std::string> names = SplitListedNames(EnumNameList(E{}));
  return names;
}

/// Throws for a number that the enumeration does not have.
template <NamedEnum E>
const std::string& NameOf(E value) {
  return NamesOf<E>().at(static_cast<std::size_t>(value));
}

/// The value with exactly this name, letter case included.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = NamesOf<E>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace tevra::platform
