#pragma once

#include "frame/enum_data.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// The coin toss, which is only a show: the user's team always receives. The result is drawn when the panel
/// comes back after the user has called a side.
class Toss : public Component {
 public:
  void ShowTossPanel();
  void OnHeadTailsClick(bool IsHeads);
  void OnOffenceDefenceClick(bool IsOffence);
  void OnOkButtonClick();

  EnumData::Toss_Sides tossOutcome{};
  EnumData::Toss_Sides UserCoinSideSelected{};
  bool HeadTailSelected = false;

  Ref<Object> tossPanel, tossDecisionPanel, chooseGameplayPanel, RandomGamePlayChoosePanle;
  Ref<Text> announcement;
  Ref<UiAnimator> tossDecisionPanelAnim, headAnim, tailAnim;

 private:
  void OnEnable() override;
  Routine SpinCoins();
  void DrawResult();
};

class TossScript : public Component {
 public:
  void TossPause(bool /*SetTo*/) {}
};

}  // namespace tevra
