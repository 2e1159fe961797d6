// The resource names of stadiums and fields. A mode is a level's name, and a folder is a team's.
#pragma once

#include <array>
#include <string>

namespace tevra {

/// By level.
inline const std::array<std::string, 3> kStadiumModes = {"Rookie", "Collegiate", "AllPro"};
inline constexpr const char* kRunningTrack = "Stadiums/Track";

/// In the league's own colours.
inline std::string NeutralStadium(const std::string& mode) { return "Stadiums/" + mode; }
inline std::string FieldModel(const std::string& mode) { return "Stadiums/Field" + mode; }

inline std::string TeamStadium(const std::string& folder, const std::string& mode) {
  return "TeamData/" + folder + "/Stadiums/ST" + mode;
}
inline std::string TeamFieldTexture(const std::string& folder, const std::string& mode) {
  return "TeamData/" + folder + "/FieldTextures/FT" + mode;
}
inline std::string ChampionshipField(const std::string& mode) {
  return "TeamData/ChampionishipField/" + mode;
}

inline bool HasRunningTrack(const std::string& folder, const std::string& mode) {
  return mode == kStadiumModes[0] && (folder == "mustangs" || folder == "bulldogs" || folder == "knights");
}

}  // namespace tevra
