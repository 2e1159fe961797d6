#pragma once

#include "platform/scene.h"

namespace tevra {

/// The resource names of the referee's signals, for the match's pop-up.
class ImagesReferences : public Component {
 public:
  static inline Ref<ImagesReferences> instance;

  std::string refreeTouchDown = "UI/Referee/TouchDown";
  std::string refreePanelty = "UI/Referee/DelayOfGame";
  std::string refreeFumble = "UI/Referee/Fumble";
  std::string refreeEndOfQtr = "UI/Referee/EndOfQuarter";
  std::string PersonalFoul = "UI/Referee/PersonalFoul";
  std::string Holding = "UI/Referee/Holding";
  std::string IncompletePass = "UI/Referee/IncompletePass";

 private:
  void OnStart() override { instance = this; }
};

}  // namespace tevra
