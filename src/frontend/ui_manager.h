#pragma once

#include "frontend/screen_switcher.h"
#include "frontend/ui_data.h"
#include "platform/ui.h"

namespace tevra {

class ModelSetup;
class PlayOffUIManager;
class SeasonScheduleScreen;
class SelectTeamScreen;
class VersusScreen;

/// Where the parts of the menu find each other. After a match it opens the screen that fits the game mode.
class UIManager : public Component {
 public:
  using Brackets = std::vector<Ref<PlayOffUIManager>>;

  /// Empty outside the menu scene.
  static inline Ref<UIManager> instance;

  Ref<Object>& Panel(UIData::nameOfScreens panel) { return allScreensList.at(static_cast<size_t>(panel)); }
  void SetScreenStatus(Ref<Object> screenName, bool isEnable);

  // The account panels.
  void ShowLoginError(std::string msg) { loginErrorText->text = std::move(msg); }
  void ShowSignUpError(std::string msg) { signupErrorText->text = std::move(msg); }
  void ShowForgotPassError(std::string msg) { forgotPassErrorText->text = std::move(msg); }
  /// Marks a field as wrongly filled in, and takes the mark away.
  void changeNormalColor(InputField& field) { field.object().Get<Image>()->color = errInputFieldCb; }
  void revertNormalColor(InputField& field) { field.object().Get<Image>()->color = defInputFieldCb; }

  // The season. Each name setter writes into one stage's bracket at the selected level.
  void callPlayOffNameSetter(int pos, const std::string& compName) { WriteBracketName(0, pos, compName); }
  void callSecondPlayOffNameSetter(int pos, const std::string& compName) {
    WriteBracketName(1, pos, compName);
  }
  void callThirdPlayOffNameSetter(int pos, const std::string& compName) {
    WriteBracketName(2, pos, compName);
  }
  void callFourthPlayOffNameSetter(int pos, const std::string& compName) {
    WriteBracketName(3, pos, compName);
  }
  /// Only All Pro has a fifth stage.
  void callFifthPlayOffNameSetter(int pos, const std::string& compName);
  void callGenerateSchedule();
  void SGcallGenerateSchedule();
  void showGameOverScreen() { gameOverScreen->SetActive(true); }
  void showWinGameScreen() { gameWinScreen->SetActive(true); }
  void showHideEligiblePlayOffScreen(bool isShow) { eligiblePlayoffScreen->SetActive(isShow); }
  /// Needs no menu scene.
  static void callResetSeasonMode();
  void onSeasonModeEnded();

  // The versus screen. Team A is the user's, and pictures are resource names.
  /// Names match in any letter case. An empty name leaves the screen as it is.
  void setUpVsScreen(const std::string& aName, const std::string& bName, int difficulty, bool isAHome);
  void setUpVsScreen(const std::string& helmetA, const std::string& helmetB, const std::string& stadiumPicA,
                     const std::string& stadiumPicB, bool isAHome, const std::string& aName,
                     const std::string& bName);
  void setUpVsScreen(const std::string& helmetA, const std::string& helmetB, const std::string& stadiumPic,
                     const std::string& aName, const std::string& bName);
  static std::string getStadiumFromTeamName(const std::string& teamName, int gameMode);

  Ref<ScreenBehaviour> scrnBhvrScript;
  Ref<SeasonScheduleScreen> seasonScheduleScript;
  Ref<VersusScreen> vsScreenScript;
  Ref<SelectTeamScreen> selectTeamScreenScript;
  Ref<ModelSetup> ModelSetupScript, threeDModelScript;
  std::vector<Ref<Object>> allScreensList = std::vector<Ref<Object>>(UIData::kPanelCount);
  Ref<Button> seasonModeButton;
  Ref<Object> QuickModePanel;
  Ref<Object> rightHelmet;

  /// Covers everything while an account request runs.
  Ref<Object> loadingPanel;
  Ref<Text> loginErrorText, signupErrorText, forgotPassErrorText;
  Ref<Text> LogInUserText;
  Ref<Object> LogOutButton, LogInButton;
  Color defInputFieldCb, errInputFieldCb;

  Ref<Text> playOffHeadingText;
  Ref<Object> districtContainer, teamStandingMatchContainer, teamStandingContainer;
  Brackets plyOffUiManagerRookie, plyOffUiManagerCollegiate, plyOffUiManagerAllPro;
  Ref<Object> gameOverScreen, gameWinScreen, eligiblePlayoffScreen;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void WriteBracketName(size_t stage, int pos, const std::string& name);
};

}  // namespace tevra
