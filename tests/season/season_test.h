#pragma once

#include "season/season_mode_manager.h"
#include "support/game_test.h"

namespace tevra {

/// Seasons played through the menu's screens. The fixed-result buttons stand in for matches.
class SeasonTest : public GameTest {
 protected:
  SeasonTest() { config.developer = true; }

  static SeasonModeManager& Season() { return *SeasonModeManager::instance; }
  static SeasonModeSaveData& Record() { return SeasonModeManager::Record(); }
  static const Team& User() { return Season().league().at(Season().plTeam); }
  static bool IsByeWeek() { return Season().PlTeamMatchMap.at(Season().currWeek)->isByeWeek; }

  /// Starts the application afresh, and goes as far as the mode selection.
  void OpenMenu();
  /// From the mode selection to the list of teams.
  void ChooseLevel(const std::string& level);
  /// From a start with no saved season to the schedule.
  void StartSeason(const std::string& level, const std::string& team);
  /// From the mode selection to where the saved season stands.
  void ContinueSeason();
  /// Restarts the application and continues, and checks that the season is as it was.
  void RestartSeason();
  /// Waits for the switcher to show the screen that was asked for last.
  void Settle();

  /// From the button that opens the versus screen to the match, which is given short quarters.
  void KickOff(const std::string& button);
  /// Plays until a pass has been thrown, and saves the match from the pause menu.
  void SaveAfterAPlay();

  /// Taps "Win" or "Lose", or lets a bye pass.
  void PlayWeek(bool win);
  /// The rest of the regular season. The user loses the first `losses` games of it and wins the others.
  void PlayRegularSeason(int losses = 0);
  /// A play-off game, from the bracket or the panel that covers it.
  void PlayStage(bool win);

  /// Wins equal losses and points for equal points against, across the league.
  static void ExpectBalancedLeague();
  /// The panel is up, and neither it nor the bracket behind it offers a match, before and after a restart.
  void ExpectEnding(const std::string& words);
};

}  // namespace tevra
