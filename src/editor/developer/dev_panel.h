#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// A form that puts the running match into a chosen situation. It sets values and refreshes no display.
class DevPanel : public Component {
 public:
  Ref<InputField> currentDown;
  /// The quarter.
  Ref<InputField> currentHalf;
  /// As painted on the field: positive in the opponent's half, otherwise in the user's own.
  Ref<InputField> CurrentYardline;
  Ref<InputField> RemainingTime;
  /// In the order of EnumData::typeOfPlays.
  Ref<Dropdown> PlayModes;

  void onDropDonwValueChange();
  /// Applies the filled fields in order and closes. One that holds no number stops it there, still open.
  void OnSaveButtonCLick();
};

}  // namespace tevra
