#pragma once

#include <nlohmann/json.hpp>

namespace tevra {

/// What a referee knows of the running match, or null outside one.
nlohmann::ordered_json MatchReport();

}  // namespace tevra
