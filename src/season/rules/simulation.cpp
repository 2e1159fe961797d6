#include "season/rules/simulation.h"

#include <array>

#include "season/rules/league.h"

namespace tevra {
namespace {

using platform::Random;

/// A stretch of a game, in minutes. Somebody scores at the end of every drive.
struct Period {
  int length;
  int shortest_drive;
};
constexpr Period kRegularTime{60, 6};
constexpr Period kExtraTime{15, 5};
constexpr int kLongestDrive = 14;
constexpr std::array kScores{6, 7, 3};

/// A team's strength is settled once, after this many simulated games.
constexpr int kGamesToShowForm = 2;
constexpr int kWeakWinProb = 3;
constexpr int kStrongWinProb = 8;

int DrawScore(Random& random) { return kScores.at(random.Int(0, kScores.size())); }

void Play(Period period, Team& a, Team& b, Random& random) {
  for (int left = period.length; left > 0; left -= random.Int(period.shortest_drive, kLongestDrive + 1)) {
    Team& scorer = random.Int(1, a.winProb + b.winProb + 1) < a.winProb ? a : b;
    scorer.currMatchScore += DrawScore(random);
  }
}

void CountGame(Team& team) {
  if (++team.matchCount != kGamesToShowForm) return;
  if (team.lost == kGamesToShowForm) team.winProb = kWeakWinProb;
  if (team.win == kGamesToShowForm) team.winProb = kStrongWinProb;
}

}  // namespace

void SimulateGame(Team& a, Team& b, Random& random) {
  a.currMatchScore = b.currMatchScore = 0;
  Play(kRegularTime, a, b, random);
  if (a.currMatchScore == b.currMatchScore) Play(kExtraTime, a, b, random);
  if (a.currMatchScore == b.currMatchScore) a.currMatchScore += DrawScore(random);
  BookResult(a, b, a.currMatchScore, b.currMatchScore);
  CountGame(a);
  CountGame(b);
}

}  // namespace tevra
