#include "account/sign_up_rules.h"

#include <fmt/format.h>

#include "platform/text/regex.h"

namespace tevra {

using platform::Regex;

bool IsAcceptableEmail(const std::string& address) {
  // Spelled out, because \w leaves out the combining marks that many scripts cannot be written without.
  constexpr char kWord[] = R"(\p{L}\p{Mn}\p{Mc}\p{Nd}\p{Pc})";
  return Regex(fmt::format(R"([{0}.\-]+@[{0}\-]+(\.[{0}]{{2,3}})+)", kWord)).MatchesWhole(address);
}

std::optional<std::string> PasswordFault(const std::string& password) {
  if (!Regex(".{8,}").FoundIn(password)) return "Password isn't 8 characters long!";
  if (!Regex("[A-Z]+").FoundIn(password)) return "Please Add Uppercase Letters in the password!";
  if (!Regex("[0-9]+").FoundIn(password)) return "Please Add Numbers in the password!";
  return std::nullopt;
}

}  // namespace tevra
