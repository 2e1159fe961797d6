#pragma once

#include <string>
#include <vector>

#include "frame/enum_data.h"
#include "platform/json/fields.h"

namespace tevra {

/// The authored outcomes of the opponent's drives.
struct ComputerSimulationEvents {
  /// Chosen by a draw in [MinChancePercentage, MaxChancePercentage).
  struct EventData {
    std::string EventName;
    std::string EventId;
    int TimeSpend = 0;                ///< Seconds of the game clock.
    std::string EventBriefPlaysData;  ///< "___" stands for a number of yards.
    EnumData::typeOfAiEvents Event{};
    std::string Completions;
    std::string Incompletion;
    int MinChancePercentage = 0;
    int MaxChancePercentage = 0;
    int Points = 0;   ///< Yards that the ball moves toward the user's goal line.
    int PuntVal = 0;  ///< The punt's length in the game cast.

    TEVRA_JSON_FIELDS(EventName, EventId, TimeSpend, EventBriefPlaysData, Event, Completions, Incompletion,
                      MinChancePercentage, MaxChancePercentage, Points, PuntVal)
  };

  std::vector<EventData> FirstHalfData;
  std::vector<EventData> SecondHalfDataIfPlayerIsWinning;
  std::vector<EventData> SecondHalfDataIfCpuIsWinning;
  std::vector<EventData> StallingData;  ///< Row 0 runs out the last minute of a half.

  TEVRA_JSON_FIELDS(FirstHalfData, SecondHalfDataIfPlayerIsWinning, SecondHalfDataIfCpuIsWinning,
                    StallingData)
};

}  // namespace tevra
