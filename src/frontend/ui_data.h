/*
 * Gives the menu's screens two identities: a number for finding a panel in UIManager's list, and a
 * name for asking the switcher to show it.
 */
#pragma once

namespace tevra::UIData {

/// Indices into UIManager::allScreensList.
enum class nameOfScreens {
  // The numbers are positions in the list, so they must match how it is filled; 4 and 8 have no
  // name here.
  loadingScreen = 0,
  Season_Mode_Panel = 1,
  virtualCoachPanel = 2,
  Select_Team_Screen = 3,
  Season_Schedule_Screen = 5,
  VSScreen = 6,
  SettingsScreen = 7,
  PlayOffSet1Screen = 9,
  PlayOffSet2Screen = 10,
  PlayOffSet3Screen = 11,
  PlayOffSet4Screen = 12,
  PlayOffSetsScreen = 13,
  StandingPageScreen = 14,
  TeamStandingScreen = 15,
  FirstLoadingScreen = 16,
  SecondLoadingScreen = 17,
  ModeSelection = 18,
  PlayOffAllProScreen = 19,
};

// One more than the highest index, 19, so each named panel has a slot.
inline constexpr int kPanelCount = 20;

}  // namespace tevra::UIData

/// The names of the screens' objects, by which the switcher knows them.
namespace tevra::ScreenNames {

// Compared exactly with the object's name; a mismatch makes ShowOnly throw.
inline constexpr char kModeSelection[] = "ModeSelection";
inline constexpr char kSeasonSetUp[] = "Season_Mode_Panel";
inline constexpr char kSelectTeam[] = "Select_Team_Screen";
inline constexpr char kSchedule[] = "Season_Schedule_Screen";
inline constexpr char kStandings[] = "Standing_PlayOffScreen";
inline constexpr char kVersus[] = "VSScreen";

}  // namespace tevra::ScreenNames
