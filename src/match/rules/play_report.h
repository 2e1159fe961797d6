// The words of the game cast and of the statistics screen.
#pragma once

#include <string>

#include "match/match_state.h"

namespace tevra {

/// A play, with the down and distance that it was run on.
struct ReportedPlay {
  EventState outcome = EventState::Complete;
  int down = 1;
  int yards_to_go = 0;
  int gain = 0;
  std::string team;
  std::string abbreviation;
  std::string other_team;
  int score = 0;
  bool by_opponent = false;
  bool touchdown = false;
  bool personal_foul = false;
  bool kick_good = false;
  int punt_length = 0;
  std::string ball_on;  ///< As the score bar shows it.
};

struct PlayReport {
  std::string line;     ///< For the list of the drive.
  std::string summary;  ///< For "LAST PLAY".
};

PlayReport Describe(const ReportedPlay& play);
std::string InterceptionLine(int down);
std::string TouchdownLine(const std::string& team, int score);

void CountMiss(MissedCoverages& missed, const std::string& coverage);
/// The first of those missed most often. Empty when none was missed.
std::string MostMissed(const MissedCoverages& missed);
/// The passing record, and advice when there was a wrong answer.
std::string DescribeStatistics(const MatchStatistics& statistics);

}  // namespace tevra
