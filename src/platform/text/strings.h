// Small operations on texts. All are exact about letter case.
#pragma once

#include <string>
#include <string_view>

namespace tevra::platform {

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// Every occurrence, from left to right. An empty `part` changes nothing.
inline std::string Replaced(std::string text, std::string_view part, std::string_view with) {
  if (part.empty()) return text;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size())) {
    text.replace(at, part.size(), with);
  }
  return text;
}

/// Removes every occurrence of each part in turn.
template <class... Parts>
std::string Without(std::string text, const Parts&... parts) {
  ((text = Replaced(std::move(text), parts, "")), ...);
  return text;
}

/// Changes only the letters A to Z.
inline std::string LowerCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return text;
}

inline std::string UpperCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  }
  return text;
}

}  // namespace tevra::platform
