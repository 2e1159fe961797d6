#pragma once

#include <string>
#include <vector>

#include "frame/enum_data.h"
#include "platform/json/fields.h"

namespace tevra {

/// A match that the user has left and can resume.
struct GameData {
  int CurrentQuarter = 0;  ///< 5 and up in overtime.
  int CurrentDown = 0;
  int YardsToGoVal = 0;
  int _YardvalOnFirstDown = 0;
  int _currentYardLine = 0;  ///< 0 at midfield, +50 at the opponent's goal line.
  int YardsValueToBeCovered = 0;
  int PlayerScore = 0;
  int AIScore = 0;
  int CurentGameState = 0;
  bool isPlayerHome = false;
  bool is_TouchDown = false;               ///< The extra point is still to come.
  bool _CalculateKickoffReturn = false;    ///< What follows a field-goal kick is still to come.
  bool _IsGoalKickAfterTouchDown = false;  ///< The kick-off after the extra point is still to come.
  bool _IsGoingLeft = false;
  float RemainingQuarterTime = 0;
  std::string PlayerTeamName;
  std::string AITeamName;
  std::string NameOfStadium;
  int CurrentGameDifficulty = 0;
  float _xLastValueOfball = 0;
  BallHashPos _ballHashPos{};
  int totalTimeInSeconds = 0;      ///< The length of a quarter.
  double matchCountdownTimer = 0;  ///< Seconds used in this quarter.
  std::vector<std::string> CurrentDrives;
  EnumData::EventState CurrentEvent{};
  int sTotalPassesThrowed = 0;
  int sTotalCorrect = 0;
  int sTotalTouchDown = 0;
  int sTotalInterception = 0;
  std::vector<std::string> WrongAnsCoverageKey;  ///< The coverages missed,
  std::vector<int> WrongAnsCoverageValue;        ///< and how often each.

  TEVRA_JSON_FIELDS(CurrentQuarter, CurrentDown, YardsToGoVal, _YardvalOnFirstDown, _currentYardLine,
                    YardsValueToBeCovered, PlayerScore, AIScore, CurentGameState, isPlayerHome, is_TouchDown,
                    _CalculateKickoffReturn, _IsGoalKickAfterTouchDown, _IsGoingLeft, RemainingQuarterTime,
                    PlayerTeamName, AITeamName, NameOfStadium, CurrentGameDifficulty, _xLastValueOfball,
                    _ballHashPos, totalTimeInSeconds, matchCountdownTimer, CurrentDrives, CurrentEvent,
                    sTotalPassesThrowed, sTotalCorrect, sTotalTouchDown, sTotalInterception,
                    WrongAnsCoverageKey, WrongAnsCoverageValue)
};

}  // namespace tevra
