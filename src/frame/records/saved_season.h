#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/json/fields.h"

namespace tevra {

/// A team's standing in the league. The league, the bracket and the live season record share these.
struct Team {
  static constexpr int kStartingWinProb = 5;

  std::string tName;
  std::string div;
  int currMatchScore = 0;
  int matchCount = 0;
  int pointfor = 0;
  int pointagainst = 0;
  int win = 0;
  int lost = 0;
  int tie = 0;
  int winProb = kStartingWinProb;
  bool isKicked = false;  ///< Out of the play-offs.
  int hmMatchCnt = 0;

  TEVRA_JSON_FIELDS(tName, div, currMatchScore, matchCount, pointfor, pointagainst, win, lost, tie, winProb,
                    isKicked, hmMatchCnt)
};

/// An entry of the play-off bracket.
struct PlayOffTeamNum {
  std::string num;
  std::shared_ptr<Team> t = std::make_shared<Team>();

  TEVRA_JSON_FIELDS(num, t)
};

/// All of a season that cannot be derived again.
struct SeasonModeSaveData {
  struct SaveMatchData {
    int week = 0;
    std::string teamA;
    std::string teamB;
    bool isAHome = false;

    TEVRA_JSON_FIELDS(week, teamA, teamB, isAHome)
  };

  /// A result of the user's team. A bye is 0 to 0.
  struct NormalMatchesResultData {
    int week = 0;
    int scorePlayer = 0;
    int scoreAI = 0;

    TEVRA_JSON_FIELDS(week, scorePlayer, scoreAI)
  };

  std::vector<SaveMatchData> saveMatchDataList;
  std::vector<NormalMatchesResultData> CompletedMatchDataList;
  std::vector<std::shared_ptr<Team>> modeMapTeamsData;
  std::vector<PlayOffTeamNum> PlayoffTeamNumList;
  std::vector<std::string> playOffLeftTeamsList;  ///< Still alive in the other half of the bracket.
  std::string teamName;
  std::string playOffOppTeam;
  int gameDifficultyType = 0;
  int currWeek = 0;
  int currentPlayOffCount = -1;  ///< -1 before the play-offs.
  std::string currPlayOffOppNum;
  std::string currPlayOffTeamNum;
  bool matchIsPlayoff = false;
  bool hasLostPlayOff = false;
  bool isByeWeek = false;
  /// The other half's first stage in the order in which it was drawn. Older seasons lack it.
  std::vector<std::string> playOffLeftLineUpList;

  /// The team, the level and every fixture, for the log.
  std::string showString() const;

  TEVRA_JSON_FIELDS(saveMatchDataList, CompletedMatchDataList, modeMapTeamsData, PlayoffTeamNumList,
                    playOffLeftTeamsList, teamName, playOffOppTeam, gameDifficultyType, currWeek,
                    currentPlayOffCount, currPlayOffOppNum, currPlayOffTeamNum, matchIsPlayoff,
                    hasLostPlayOff, isByeWeek, playOffLeftLineUpList)
};

}  // namespace tevra
