/*
 * Writes a saved season out as plain text for the log: the team, the level number, then a line for
 * each fixture in stored order.
 */
#include "frame/records/saved_season.h"

#include <fmt/format.h>

namespace tevra {

std::string SeasonModeSaveData::showString() const {
  std::string text = fmt::format("{}\n{}\n", teamName, gameDifficultyType);
  for (const SaveMatchData& match : saveMatchDataList) {
    text += fmt::format("{} == {} - {} => isAhome: {}\n", match.week, match.teamA, match.teamB,
                        match.isAHome ? "True" : "False");
  }
  return text;
}

}  // namespace tevra
