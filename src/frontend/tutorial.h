#pragma once

#include "platform/ui.h"

namespace tevra {

/// The pages that greet a newcomer on the mode selection, and the hints beside the account panels.
class Tutorial : public Component {
 public:
  using Pictures = std::vector<std::string>;

  static inline Ref<Tutorial> _instance;
  /// The season's page has been dismissed; the others have.
  static inline RunStatic<bool> IsSeasonClick, otherclick;
  static inline RunStatic<bool> IsScene1Shown;

  /// Called on every return to the mode selection. There is nothing to do then.
  void onTutorial() {}
  void OffTutorial();
  void SeasonModeClick();
  void OtherButtonClick();
  /// Puts every page away for good, if any is still up, and points at the login button.
  void Dismiss();
  /// Moves the hint from the login button to the sign-up link, if the newcomer followed it.
  void OnLoginPanelOpened();
  /// The newcomer has an account now; the hints and the welcome go.
  void EndAccountSteps();

  /// The hints on the login button and on the sign-up link, and the welcome after either.
  Ref<Object> Scene3, Scene4, Scene4_Back1, Scene4_Back2, SignupSuccess;
  Ref<Text> welcome_note;
  Ref<Object> SeasonMode, QuickMode, Tuto;
  Ref<Object> TutorialGame;
  /// Takes the place of the pages once they are gone.
  Ref<Object> BehindPages;
  Ref<Object> Scene1, ScenesLast;
  Pictures Pose1, Pose2, Pose3, Pose4, Pose5;
  Ref<Image> Image_Pose1, Image_Pose2, Image_Pose3, Image_Pose4, Image_Pose5, Image_Pose6;

 private:
  void OnCreate() override;
  void OnStart() override { LogInfo("Start called tutorial"); }
};

}  // namespace tevra
