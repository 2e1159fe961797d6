// Controls that hold a value. Each is a touch target high; a denser screen sets its own Height and FontSize.
#pragma once

#include "frame/kit/theme.h"

namespace tevra {

/// A label with an on/off switch at the right. The icon is one of UI/Icons.
Widget<Toggle> AddSwitch(Object& parent, std::string label, std::function<void(bool)> on_changed = {},
                         const std::string& icon = "");
Widget<Toggle> AddCheckBox(Object& parent, std::string label, std::function<void(bool)> on_changed = {});
Widget<Slider> AddSlider(Object& parent, std::string name, std::function<void(float)> on_changed = {});
/// Named after its placeholder.
Widget<InputField> AddInputField(Object& parent, std::string placeholder,
                                 InputField::Content content = InputField::Content::Any,
                                 const std::string& icon = "");
Widget<Dropdown> AddDropdown(Object& parent, std::string name, std::vector<std::string> options = {},
                             std::function<void(int)> on_changed = {});

/// A scrolling column, and a scrolling row. Give it a size or let it grow, and add the items to
/// `*list->content`; `Edit(*list->content).Grid(3, gap)` makes the column a grid.
Widget<ScrollView> AddScrollList(Object& parent, std::string name, float gap = Theme::kGapSmall);
Widget<ScrollView> AddScrollStrip(Object& parent, std::string name, float gap = Theme::kGap);

}  // namespace tevra
