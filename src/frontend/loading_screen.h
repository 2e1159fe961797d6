#pragma once

#include "platform/ui.h"

namespace tevra {

/// The mode selection: a quick game, the saved match, or a season.
class LoadingScreen : public Component {
 public:
  static inline Ref<LoadingScreen> instance;

  void OnQuickModeSelect() { startQuickModeProcess(); }
  void OnLoadButtonClick();
  /// Asks what to do with a saved season, or else starts a new one.
  void onSeasonModeClicked();
  void startNewSeasonMode();
  void continueSavedSeasonMode();
  void OnSeasonModeSelect();
  /// Lets the saved match be resumed for exactly as long as there is one.
  void RefreshLoadGameButton();

  /// A resource name, or nothing for an unknown team or level. The team's name must match exactly.
  static std::string getHelmetFromTeamName(const std::string& teamName, int gameMode, bool isHome);

  Ref<Button> QuickGameButton;
  Ref<Button> LoadGameButton;
  /// Says what the saved match is.
  Ref<Text> LoadGameCaption;
  /// The saved match's teams and score, on the card's picture; hidden while there is none.
  Ref<Object> LoadGameBoard;
  Ref<Image> LoadGameUserLogo, LoadGameOpponentLogo;
  Ref<Text> LoadGameScore;
  Ref<Object> modeSelectionPanel;
  Ref<Object> loginPanel, signUpPanel, forgotPassPanel;
  Ref<Text> PopUpText;
  Ref<Object> seasonModeDialog;
  Ref<Object> continueSeasonButton;
  Ref<Object> team_standing_parent;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void startQuickModeProcess();
};

class GameModeSelectionScreen : public Component {
 public:
  void OnSeasonButtonClick();
};

class ModeSelectionScreen : public Component {
 public:
  static inline Ref<ModeSelectionScreen> instance;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace tevra
