#pragma once

#include "platform/ui.h"
#include "season/screens/team_badge.h"

namespace tevra {

/// The screen that shows the standings during the regular season, and the bracket after it, with the panels
/// that announce the play-offs and the season's end.
class StandingsPage : public Component {
 public:
  /// A panel's team, and the sentence that tells how it has fared.
  struct Notice {
    Ref<TeamBadge> team;
    Ref<Text> words;
  };

  static inline Ref<StandingsPage> instance;

  void OpenStandings();
  /// Closes the panels, and shows the play-offs or the standings.
  void ShowPlayOffs(bool show);
  /// Brings the words around the bracket and on the panels up to date.
  void Refresh();

  void OnBackClicked();
  void CloseNotices();

  Ref<Text> statusText;
  Ref<Text> nextGameText;
  Ref<Object> endSeasonButton;
  Notice qualified;
  Notice gameOver;
  Notice champion;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace tevra
