// How the defence answers a call: first a family is drawn from a weighted list, then one of the family's
// coverages that is drawn up for the formation and the hash mark. All of it goes by words in the names.
#pragma once

#include <string>
#include <vector>

#include "frame/records/match_tables.h"
#include "frame/records/playbook.h"

namespace tevra {

using WeightedFamilies = std::vector<GameVariableData::CoverDataForPlayAlgo>;

/// What the user has picked, and where the ball lies.
struct CalledPlay {
  std::string book;
  std::string play;
  std::string formation_play;  ///< The formation's words, then the play's name.
  std::string label;           ///< As the picker showed it.
  BallHashPos hash = BallHashPos::MIDDLE;
};

/// A row of a weighted list wins the draws in [MinChance, MaxChance).
struct SelectedCoverageWithPercentage {
  int Index = 0;
  int MinChance = 0;
  int MaxChance = 0;
};

bool IsRedZone(int yard_line);
/// 0 to 2, toward the goal line.
int RedZoneBand(int yard_line);
/// 0 and 1 are the early downs, long and short; 2 and 3 the late ones.
int DownAndDistanceCondition(int down, int yards_to_go);

/// The list of the call's formation. Null when the condition has none.
const WeightedFamilies* FamiliesAgainst(const GameVariableData::ConditionPlayAlgo& condition,
                                        const CalledPlay& call);
/// The family that wins a draw in [0, 100). Null when the weights fall short of it.
const std::string* FamilyForDraw(const WeightedFamilies& families, int draw);

/// The word by which a coverage's name says that it fits the call's formation.
std::string FormationToken(const CalledPlay& call);
/// Positions in `coverages`. In the red zone the formation plays no part.
std::vector<int> CandidateCoverages(const std::vector<PlayBooksData::Coverage>& coverages,
                                    const std::string& family, const CalledPlay& call, bool red_zone);
/// The position of the last family that the coverage's name holds, or -1.
int FamilyOfCoverage(const std::vector<std::string>& families, const std::string& coverage);

}  // namespace tevra
