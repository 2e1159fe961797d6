#include "frame/game_modes.h"

#include "frame/settings_keys.h"
#include "platform/storage/settings_store.h"

namespace tevra {

EnumData::typesOfView GameModes::SelectedView() {
  const bool press_box = Prefs().GetInt(StringConstants::SelectedCameraView) != 0;
  _selectedView = press_box ? EnumData::typesOfView::BOXVIEW : EnumData::typesOfView::HELMETVIEW;
  return _selectedView;
}

}  // namespace tevra
