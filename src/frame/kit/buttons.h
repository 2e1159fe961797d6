// Buttons. Each object is named after its label or icon, and shows pressed, disabled and selected states.
#pragma once

#include "frame/kit/theme.h"

namespace tevra {

/// Gold: the one thing that a screen most wants pressed. The icon is one of UI/Icons.
Widget<Button> AddPrimaryButton(Object& parent, std::string label, Action on_click = {},
                                const std::string& icon = "");
/// Navy, and gold while it is selected.
Widget<Button> AddButton(Object& parent, std::string label, Action on_click = {},
                         const std::string& icon = "");
/// Round, with an icon alone.
Widget<Button> AddIconButton(Object& parent, const std::string& icon, Action on_click = {});
/// Words alone, like a link.
Widget<Button> AddTextButton(Object& parent, std::string label, Action on_click = {});
/// Invisible, over the whole parent.
Widget<Button> AddTapArea(Object& parent, std::string name, Action on_click = {});

/// An empty tile to fill and lay out as you like. It has a golden edge while it is selected.
Widget<Button> AddTile(Object& parent, std::string name, Action on_click = {});
/// A tile that is a row of a list, with its label. Add further children to its right.
Widget<Button> AddListButton(Object& parent, std::string label, Action on_click = {});
/// A tile filled by a picture, with a title and a line of explanation at its foot. Give it a size.
Widget<Button> AddCard(Object& parent, std::string title, std::string caption, const std::string& picture,
                       Action on_click = {});

/// A row of buttons of which one is selected.
class Tabs : public Component {
 public:
  /// Shows that tab as the open one, without calling anyone. -1 is none.
  void Select(int index);
  int Selected() const;

  std::vector<Ref<Button>> buttons;
};
/// The first tab starts selected. A tap selects its tab and then calls `on_select`.
Widget<Tabs> AddTabs(Object& parent, const std::vector<std::string>& labels,
                     std::function<void(int)> on_select = {});

}  // namespace tevra
