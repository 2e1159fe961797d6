/*
 * Supplies eight fixed teams for the other half of the bracket at two levels, and settles their
 * order and winners by drawing lots pair by pair. Names at positions 0 and 1, 2 and 3 and so on
 * are opponents, so the order within each list is data and must survive editing. Other levels get
 * an empty list, from which the draws return an empty list too.
 */
#include "season/rules/other_half.h"

namespace tevra {
namespace {

using Names = std::vector<std::string>;

constexpr int kChances = 9;
constexpr int kChancesOfFirst = 4;

// The upper bound of Int is excluded, so the draw is 1 to 9: 1 to 4 picks the first team, 5 to 9
// the second.
bool DrawFavoursSecond(platform::Random& random) { return random.Int(1, kChances + 1) > kChancesOfFirst; }

}  // namespace

Names OtherHalfTeams(SeasonLevel level) {
  switch (level) {
    case SeasonLevel::Rookie:
      return {"CONDORS HIGH",    "PENGUINS HIGH", "ROCKETS HIGH",     "WILDCATS HIGH",
              "HURRICANES HIGH", "RHINOS HIGH",   "ROUGHRIDERS HIGH", "JACKRABBITS HIGH"};
    case SeasonLevel::Collegiate:
      return {"Mongoose Univ", "Penguins State", "Salamanders State",  "Wildcats A & M Univ",
              "Typhoons Tech", "Univ of Rhinos", "Phantoms Institute", "Jackrabbits College"};
    default: return {};
  }
}

Names OtherHalfUndrawnLineUp(SeasonLevel level) {
  if (level != SeasonLevel::Rookie) return OtherHalfTeams(level);
  return {"Condors High",    "Penguins High", "Rockets High",     "Wildcats High",
          "Hurricanes High", "Rhinos High",   "Roughriders High", "Jackrabbits High"};
}

bool IsOtherHalfLineUp(SeasonLevel level, const Names& names) {
  const Names captions = OtherHalfUndrawnLineUp(level);
  // A level without captions matches nothing, not even an empty list.
  if (captions.empty() || names.size() != captions.size()) return false;
  for (size_t i = 0; i + 1 < names.size(); i += 2) {
    const bool as_listed = names[i] == captions[i] && names[i + 1] == captions[i + 1];
    const bool swapped = names[i] == captions[i + 1] && names[i + 1] == captions[i];
    if (!as_listed && !swapped) return false;
  }
  return true;
}

Names DrawOtherHalfLineUp(SeasonLevel level, platform::Random& random) {
  Names teams = OtherHalfUndrawnLineUp(level);
  for (size_t i = 0; i + 1 < teams.size(); i += 2) {
    if (DrawFavoursSecond(random)) std::swap(teams[i], teams[i + 1]);
  }
  return teams;
}

Names DrawOtherHalfWinners(const Names& teams, platform::Random& random) {
  Names winners;
  // Eight names give four winners, kept in pair order, so neighbours meet in the next draw.
  for (size_t i = 0; i + 1 < teams.size(); i += 2)
    winners.push_back(teams[DrawFavoursSecond(random) ? i + 1 : i]);
  return winners;
}

}  // namespace tevra
