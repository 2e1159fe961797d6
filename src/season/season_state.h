// The season controller's fields, by theme.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "frame/records/match_tables.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "season/rules/bracket.h"
#include "season/rules/schedule.h"

namespace tevra {

class MatchScheduleElement;
class PlayOffUIManager;

/// What a row of the schedule says.
struct WeekLine {
  std::string date;
  std::string opponent;
  std::string place;
  std::string result;
  std::string logo;
};

/// A week's row. The element goes with the menu scene; its line stays, for the row that takes its place.
struct ScheduleRow {
  Ref<MatchScheduleElement> element;
  std::shared_ptr<const WeekLine> line;
};

struct SeasonWeeks {
  /// The user's fixture or bye of each week. The fixtures are those of `MatchWeekMap`.
  std::map<int, std::shared_ptr<Fixture>> PlTeamMatchMap;
  std::map<int, ScheduleRow> scheduleElementsAr;
  /// 0 while there is no league.
  int lastWeek = 0;
  /// A picture's resource name.
  std::string plTeamLogo;
  /// Sends a newly loaded menu straight to the screen of the game mode.
  bool isGameStarted = false;
  std::vector<Ref<Object>> SortedChildList;

 protected:
  std::optional<GameVariableData::TevraTeams> TeamData;
  League ModeTeamNameMap;
  std::map<int, std::vector<std::shared_ptr<Fixture>>> MatchWeekMap;
};

struct SeasonPlayOffs {
  static constexpr int kBeforePlayOffs = -1;

  bool matchIsPlayOff = false;
  /// 0 during the draw, then the stage of the user's next game, and at last `kTitleWon`.
  int playOffMatchCnt = kBeforePlayOffs;
  /// Bracket numbers, as the saved season holds them.
  std::string currPlayOffOppNum;
  std::string currPlayOffTeamNum;
  /// Still alive in the other half of a Rookie or Collegiate bracket.
  std::vector<std::string> playOffLeftTeams;
  /// The other half's first stage as its panel shows it, drawn once for the season.
  std::vector<std::string> playOffLeftLineUp;
  PlayOffHeadingData playOffHeadingData;

 protected:
  /// The regular season is over and the bracket has been drawn.
  bool isFinalGameDone = false;
  /// The league's own teams, or after a resume the copies that were saved.
  Bracket PlayoffTeamNumList;
};

/// Nothing reads or writes these.
struct SeasonSpareFields {
  std::string seasonModeGameSaveString;
  Ref<Text> currentTeamStandingsText;
  Ref<Text> currentHighSchoolStandingText;
  std::shared_ptr<SceneLoad> asyncLoadLevel;
  Ref<PlayOffUIManager> plOffUIManager;
};

struct TeamNames {
  static constexpr char THEMUSTANGS[] = "MUS";
  static constexpr char THEBULLDOG[] = "BUL";
};

/// Marks an object; it has no behaviour.
class SeasonModeModelHandler : public Component {};

}  // namespace tevra
