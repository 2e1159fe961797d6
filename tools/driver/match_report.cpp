#include "driver/match_report.h"

namespace tevra {

nlohmann::ordered_json MatchReport() { return nullptr; }

}  // namespace tevra
