#pragma once

#include "platform/ui.h"

namespace tevra {

/// Presents both teams, and starts every match. UIManager fills it.
class VersusScreen : public Component {
 public:
  static inline Ref<VersusScreen> _Inst;

  void startHelmetAnim();
  void OnContinueButtonClick();
  void OnBackButtonClick();
  void LoadGameScene();
  Routine LoadAsynchronously(int index);
  /// Shows the loading ball in place of the teams, or the teams again when a download is given up.
  void ShowLoading(bool loading);

  Ref<Image> HelmetTeamHm, HelmetTeamAw;
  Ref<Image> StadiumPic;
  Ref<Object> vsScreenItems;
  Ref<Object> football;
  Ref<UiAnimator> leftAnim, rightAnim;
  Ref<Text> homeTeamName, awayTeamName;
  /// Each marks its side as the user's team.
  Ref<Object> homeIsUser, awayIsUser;
  Ref<Image> homeStrip, awayStrip;
  Ref<Text> loadingText;

 private:
  void OnStart() override { _Inst = this; }
};

}  // namespace tevra
