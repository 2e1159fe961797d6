#pragma once

#include "frame/play_enums.h"
#include "platform/ui.h"

namespace tevra {

/// A play, or a formation with its diagram, in the picker's list.
class PlayPrefabScirpt : public Component {
 public:
  void OnPrefabClick();

  PlayEditorEnums::PrefabTypeEnums Type = PlayEditorEnums::PrefabTypeEnums::PLAY;
  std::string ID;
  bool HasUnderCenter = false;
  Ref<Text> Name;
  Ref<Image> PlayImage;
  Ref<Object> PlayImageBack;
  /// A small diagram beside the name of a play.
  Ref<Image> thumbnail;
};

}  // namespace tevra
