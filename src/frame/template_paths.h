#pragma once

namespace tevra::StringConstants {

// The object templates, by their path among the templates. The scenes register a builder under each path and
// the floors below make copies of them by the same path.
inline constexpr char OPTION_PREFAB_PATH[] = "Prefabs/OptionsPrefab";
inline constexpr char PLAYEDITOR_VERTICAL_LAYOUT_PREFAB_PATH[] = "Prefabs/VerticalLayoutPrefab";
inline constexpr char MATINGPANEL_VERTICAL_LAYOUT_PREFAB_PATH[] =
    "Prefabs/VerticalLayoutPrefab_MatingProcess";
inline constexpr char GAMEPLAY_PLAY_PREFAB_PATH[] = "Prefabs/GamePlayPrefabs/PlayPrefab";
inline constexpr char ObjectThatplayerFollow[] = "Prefabs/ObjectThatplayerFollow";
inline constexpr char ObjectThatPlayerLeaderFollow[] = "Prefabs/ObjectThatPlayerLeaderFollow";
inline constexpr char VIRTUAL_COACH_ELEMENT_PATH[] = "Prefabs/UI/VCVideoElement";
inline constexpr char TEAM_SELECTION_ELEMENT_PATH[] = "Prefabs/UI/TeamSelectionElement";
inline constexpr char COVERAGE_ELEMENT_PATH[] = "Prefabs/UI/CoverageElement";
inline constexpr char MATCH_SCHEDULE_ELEMENT_PATH[] = "Prefabs/UI/MatchScheduleElement";
inline constexpr char WEEK_MATCH_ELEMENT_PATH[] = "Prefabs/UI/WeekMatchElement";
inline constexpr char TEAM_STANDINGS_ELEMENT_PATH[] = "Prefabs/UI/TeamStandingElement";
inline constexpr char DIVISION_STANDINGS_ELEMENT_PATH[] = "Prefabs/UI/DivisionStandingElement";

}  // namespace tevra::StringConstants
