// The opponent's drive, which is settled in one step from an authored row. He attacks toward -50.
#pragma once

#include <string>
#include <vector>

#include "frame/records/opponent_drives.h"
#include "platform/core/random.h"

namespace tevra {

using DriveRow = ComputerSimulationEvents::EventData;

struct DriveStart {
  std::string opponent;
  int yard_line = 0;
  int quarter = 1;
  int user_score = 0;
  int opponent_score = 0;
  double seconds_left = 0;
};

struct DriveResult {
  EnumData::typeOfAiEvents event{};
  int yard_line = 0;  ///< Where the user's team takes over.
  int points = 0;
  int seconds = 0;
  bool stalled = false;            ///< The opponent has run out the half.
  std::vector<std::string> lines;  ///< For the game cast, oldest first.
};

/// The rows for that part of the match and that score.
std::vector<DriveRow>& DriveRowsFor(ComputerSimulationEvents& drives, int quarter, bool user_leads);
/// The last row whose bucket holds the draw, or else the first row.
const DriveRow& DriveRowForDraw(const std::vector<DriveRow>& rows, int draw);

DriveResult SettleDrive(ComputerSimulationEvents& drives, const DriveStart& start, platform::Random& random);

/// The game cast's line for the kick-off that follows a score of the opponent.
std::string KickOffToUserLine(const std::string& user_team);

}  // namespace tevra
