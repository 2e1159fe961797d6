#pragma once

#include "platform/ui.h"
#include "season/rules/league.h"

namespace tevra {

/// The first step of a new season: its level and its camera view.
class SeasonModeScreen : public Component {
 public:
  static inline Ref<SeasonModeScreen> instance;
  /// The level chosen last.
  static inline RunStatic<int> ModeSelectionVal;

  /// Any stored value beyond the known levels counts as All Pro.
  static SeasonLevel CheckWhichPlayModeIsSelected();
  EnumData::typesOfView CheckWhichUserViewIsSelected() const;

  /// Takes the level from its dropdown and fills the league for it.
  void OnPlayModeSelection();
  void OnUserViewSelection();
  void CheckIfAllDropdownsSelected();
  void EnableDisableNextButton(bool status) { nextButton->interactable = status; }
  /// The menu's model belongs on this screen only while no camera view is being shown.
  bool ShowsDefaultImage() const;

  void OnNextScreenButtonClicked();
  void OnVirtualCoachButtonClicked();
  void OnVirtualCoachPanelOpenButton() { ShowCoachPanel(true); }
  void OnVirtualCoachPanelCloseButton() { ShowCoachPanel(false); }
  void OnSettingButtonClicked();
  void OnHomeButtonClicked();

  /// Their values are those of EnumData::typesOfDifficulty and typesOfView, or -1 for no choice.
  Ref<Dropdown> playModeSelection;
  Ref<Dropdown> UserViewSelection;
  Ref<Button> nextButton;
  /// What each dropdown shows until it has been used.
  Ref<Object> tempPlayerSelectionLabel;
  Ref<Object> tempViewSelectionLabel;
  Ref<Image> seasonModeScreenBG;
  /// Resource names of the backgrounds.
  std::string pressBoxView;
  std::string helmetView;
  std::string defaultImage;
  Ref<Button> settingsButton;
  Ref<Button> HomeButton;
  Ref<Image> levelBadge;
  Ref<Text> levelSummary;

 private:
  void OnCreate() override { instance = this; }
  void ShowCoachPanel(bool show);
};

}  // namespace tevra
