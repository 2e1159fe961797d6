#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace tevra {

/// Simulates a league of numbered teams when it starts, and logs the standings after each week.
class TeamStandingLogic : public Component {
 public:
  struct Team {
    int currMatchScore = 0;
    int matchCount = 0;
    int pointfor = 0;
    int pointagainst = 0;
    int win = 0;
    int lost = 0;
    int tie = 0;
    /// The team's weight when a score is handed out.
    int winProb = 5;
  };
  struct Match {
    std::string teamA;
    std::string teamB;
    int scoreTeamA = 0;
    int scoreTeamB = 0;
  };
  /// Puts "9" before "10".
  struct ByNumber {
    bool operator()(const std::string& a, const std::string& b) const {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
  };

  std::map<std::string, Team, ByNumber> teamList;
  std::map<std::string, std::vector<Match>, ByNumber> matchWeekMap;
  std::vector<Match> matchList1;

  void addMatchToList(int week, std::string a, std::string b);
  /// A match that is still level after overtime credits neither team.
  static void runMatchSimulation(Match& m, Team& a, Team& b);
  /// A line for each team: wins, losses, ties, points for and points against.
  std::string Standings() const;

 private:
  void OnStart() override;
};

}  // namespace tevra
