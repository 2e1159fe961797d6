/*
 * Finds the coverages that can answer a called play. FamiliesAgainst looks up the weighted
 * families for the formation, FamilyForDraw picks one of them by a number, and CandidateCoverages
 * lists the coverages of that family which fit the hash mark and the formation. FamilyOfCoverage
 * goes the other way, from a coverage to its family. All of it works by comparing names as text,
 * so a change of spelling in the tables can leave a call without an answer.
 */
#include "match/rules/coverage_choice.h"

#include <algorithm>

#include "match/rules/series.h"
#include "platform/text/strings.h"

namespace tevra {
namespace {

using platform::Contains;
using platform::Replaced;
using platform::Without;

constexpr int kLastOpenFieldYardLine = 35;
constexpr int kYardsPerBand = 5;

/// The words before the play's name.
std::string FormationWords(const CalledPlay& call) {
  return call.formation_play.substr(0, call.formation_play.find(call.play));
}

/// "COVER 2" is written "COV-2" in a coverage's name.
std::string ShortFamilyName(const std::string& family) { return Replaced(family, "ER ", "-"); }

/// The formation as the selection tables write it: no spaces, no split and no letter for a moved receiver.
std::string TableKey(const CalledPlay& call) {
  const std::string key = Without(FormationWords(call), " ", "SQUEEZE");
  // The first letter found is the one removed, and it must stand between spaces. "GUN TRIPS RT X
  // SLANT" gives GUNTRIPSRTX, which becomes GUNTRIPSRT.
  for (const std::string letter : {"X", "Y", "ZE"}) {
    if (!Contains(call.formation_play, " " + letter + " ")) continue;
    return Replaced(Replaced(key, "LT" + letter, "LT"), "RT" + letter, "RT");
  }
  return key;
}

std::string HashTag(const CalledPlay& call, bool red_zone) {
  const bool right = call.hash == BallHashPos::RIGHTHASHMARK;
  const bool swapped = !red_zone && Contains(Without(call.label, " "), right ? "DICELT" : "DICERT");
  // A swap reverses the side. On the right hash mark a DICE LT label gives L-M-HASH, and elsewhere
  // a DICE RT label gives R-HASH.
  return right != swapped ? "R-HASH" : "L-M-HASH";
}

bool IsOfFamily(const std::string& coverage, const std::string& family, bool red_zone) {
  // The closing dash keeps one number from matching another: COVER 2 becomes "COV-2-", which is
  // not found in "COV-22-".
  std::string prefix = ShortFamilyName(family) + "-";
  if (!red_zone) return Contains(Replaced(coverage, "OFF-MAN", "OFF MAN"), prefix);
  prefix = Replaced(prefix, "COV-OFF MAN", "OFF MAN");
  return Contains(coverage, prefix) || (prefix == "OFF MAN-" && Contains(coverage, "OFF-MAN"));
}

}  // namespace

bool IsRedZone(int yard_line) { return yard_line > kLastOpenFieldYardLine; }

// Bands are five yards deep: 36 to 40 give 0, and 41 gives 1. Yard lines outside the red zone give
// 0 as well, so IsRedZone has to be asked first.
int RedZoneBand(int yard_line) {
  if (!IsRedZone(yard_line) || yard_line > kGoalLine) return 0;
  return (yard_line - kLastOpenFieldYardLine - 1) / kYardsPerBand;
}

// Third and 7 gives 2, and third and 5 gives 3. A down outside 1 to 4 counts as 0.
int DownAndDistanceCondition(int down, int yards_to_go) {
  if (down == 1 || down == 2) return yards_to_go >= 8 ? 0 : 1;
  if (down == 3 || down == 4) return yards_to_go >= 6 ? 2 : 3;
  return 0;
}

const WeightedFamilies* FamiliesAgainst(const GameVariableData::ConditionPlayAlgo& condition,
                                        const CalledPlay& call) {
  // FormationWords cuts at the play's name. Without that name it would return the whole text, and
  // the key would be wrong.
  if (!Contains(call.formation_play, call.play)) return nullptr;
  const std::string key = TableKey(call);
  for (const auto& entry : condition.PlayAlgoCoverageData) {
    std::string names = Without(entry.PlayNames, " ");
    // A five-step drop from under centre shares the list of the same formation in the shotgun.
    for (const char* backfield : {"GUN", "PISTOL"}) {
      if (call.book == PlayEditorStrings::FIVESTEP && !Contains(key, backfield))
        names = Without(names, backfield);
    }
    // The first entry that matches wins. The result points into the table, so it must not outlive
    // it.
    if (names == key) return &entry.coverDataForPlayAlgo;
  }
  return nullptr;
}

const std::string* FamilyForDraw(const WeightedFamilies& families, int draw) {
  SelectedCoverageWithPercentage bucket;
  for (; bucket.Index < std::ssize(families); ++bucket.Index) {
    // Each family takes the stretch of numbers after the one before it. With chances of 60, 30 and
    // 10, a draw of 60 falls in the second stretch, 60 to 89. A draw beyond the total gives null.
    bucket.MinChance = bucket.MaxChance;
    bucket.MaxChance += families[bucket.Index].ChancePercentage;
    if (bucket.MinChance <= draw && draw < bucket.MaxChance) return &families[bucket.Index].CoverName;
  }
  return nullptr;
}

std::string FormationToken(const CalledPlay& call) {
  std::string token = Without(FormationWords(call), "LT", "RT", " ");
  // The loop stops at the first word it finds, so GUNFLIP must precede its two parts, or half of
  // it would be left in the token.
  for (const char* backfield : {"GUNFLIP", "FLIP", "GUN", "PISTOL"}) {
    if (!Contains(token, backfield)) continue;
    token = Without(token, backfield);
    break;
  }
  // This replaces a token that matches as a whole, never a part of a longer one.
  const auto rename = [&token](std::string_view from, std::string_view to) {
    if (token == from) token = to;
  };
  rename("TRIPSHB", "TRIPSRTHBRT");
  rename("TREYEMPTYY", "TREYEMPTY");
  rename("DICEY", "DICE");
  rename("EMPTYY", "EMPTY");
  rename("SPREADX", "SPREAD");
  rename("SPREADZE", "SPREAD");
  token = Without(token, "SQUEEZE");

  const std::string key = TableKey(call);
  if (key == "RT" || key == "GUNRT") rename("", "-RT");
  if (key == "LT" || key == "GUNLT") rename("", "-LT");
  // The formation is mirrored on the right hash mark. "TRIPS RT HB" is first cut to TRIPSHB, then
  // renamed TRIPSRTHBRT, and here becomes TRIPSLTHBLT, so this must follow the first renames.
  if (call.hash == BallHashPos::RIGHTHASHMARK) {
    rename("-RT", "-LT");
    rename("TRIPSRTHBRT", "TRIPSLTHBLT");
  }
  rename("DAISYSLOT", "DAISY");
  return token;
}

std::vector<int> CandidateCoverages(const std::vector<PlayBooksData::Coverage>& coverages,
                                    const std::string& family, const CalledPlay& call, bool red_zone) {
  const std::string hash_tag = HashTag(call, red_zone);
  const std::string token = red_zone ? "" : FormationToken(call);
  // Holds positions in the given list, in its order. It stays empty when nothing fits.
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(coverages); ++i) {
    if (!IsOfFamily(coverages[i].Name, family, red_zone)) continue;
    const std::string name = Without(coverages[i].Name, " ");
    if (Contains(name, hash_tag) && Contains(name, token)) candidates.push_back(i);
  }
  return candidates;
}

int FamilyOfCoverage(const std::vector<std::string>& families, const std::string& coverage) {
  const std::string name = Replaced(coverage, "OFF-MAN", "OFF MAN");
  // The search runs backwards, so the later family wins when several names fit. It ends at -1 when
  // none does, or when the list is empty.
  int found = static_cast<int>(families.size()) - 1;
  while (found >= 0 && !Contains(name, ShortFamilyName(families[found]))) --found;
  return found;
}

}  // namespace tevra
