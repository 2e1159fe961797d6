#pragma once

#include "frame/enum_data.h"
#include "frame/singleton.h"

namespace tevra {

/// The user's current choices, carried from the menu into the match and back.
class GameModes : public Singleton<GameModes> {
 public:
  /// Always what the settings store holds under "SelectedCameraView".
  EnumData::typesOfView SelectedView();
  /// Has no lasting effect unless the caller also stores the key.
  void SetSelectedView(EnumData::typesOfView view) { _selectedView = view; }

  EnumData::typesOfDifficulty SelectedDiffcultyLevel = EnumData::typesOfDifficulty::Rookie;
  EnumData::typesOfGameModes SelectedGameMode = EnumData::typesOfGameModes::SeasonMode;
  VirtualCoachEnums::VideoNameEnums SelectVideoState = VirtualCoachEnums::VideoNameEnums::DownloadingNotDone;

 private:
  EnumData::typesOfView _selectedView = EnumData::typesOfView::BOXVIEW;
};

}  // namespace tevra
