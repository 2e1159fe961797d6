#pragma once

#include "frame/play_enums.h"
#include "platform/ui.h"

namespace tevra {

/// A row of the editor's list. Its children "DeleteButton" and "CopyButton" are hidden unless the list shows
/// them.
class VerticalLayoutPrefabScript : public Component {
 public:
  Ref<Text> Name;
  std::string ID;
  PlayEditorEnums::PrefabTypeEnums Type{};

  void OnPrefabClick();
  void DeleteButtonClick();
  void CopyButtonClick();
};

/// A coverage in the pairing panel.
class MatingProcessPrefab : public Component {
 public:
  Ref<Text> Name;
  std::string ID;

  void OnRemoveButtonClick();
};

}  // namespace tevra
