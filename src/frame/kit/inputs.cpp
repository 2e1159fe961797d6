#include "frame/kit/inputs.h"

#include "frame/kit/buttons.h"
#include "frame/kit/surfaces.h"
#include "frame/kit/texts.h"

namespace tevra {
namespace {

constexpr Color kWellEdge = Color::Bytes(150, 175, 230, 110);

/// The sunken ground of a field.
Widget<Image> AddWell(Object& parent, std::string name) {
  const Widget<Image> well = AddShape(parent, Theme::kWell, Theme::kControlRadius).Named(std::move(name));
  well->border = 1;
  well->border_color = kWellEdge;
  return well;
}

Widget<Toggle> AddToggleRow(Object& parent, std::string name, std::function<void(bool)> on_changed) {
  const Widget<Toggle> toggle = AddWidget<Toggle>(parent, std::move(name));
  toggle->on_changed = std::move(on_changed);
  return toggle.Height(Theme::kTouchSize).Row(Theme::kGap);
}

void BuildOptionList(Dropdown& dropdown, Object& list) {
  const Widget<Image> panel = AddPanel(Edit(list).Column()).Column().Pad(Theme::kGapTiny);
  panel->color.a = panel->gradient->a = 1;
  const Widget<ScrollView> rows = AddScrollList(panel, "Options", Theme::kGapTiny / 2);
  for (int i = 0; i < std::ssize(dropdown.options); ++i) {
    AddListButton(*rows->content, dropdown.options[i], Calls(dropdown, &Dropdown::Choose, i))
        .Height(dropdown.row_height)
        .FontSize(dropdown.caption->size)
        ->SetSelected(i == dropdown.value);
  }
  dropdown.rows = rows->content;
  if (!dropdown.Chosen().empty()) rows->ScrollTo(rows->content->Child(dropdown.value));
}

Widget<ScrollView> AddScrollView(Object& parent, std::string name) {
  const Widget<ScrollView> view = AddWidget<ScrollView>(parent, std::move(name));
  view->content = AddNode(view, "Content");
  view->bar_color = Theme::kLightGold.WithAlpha(0.55f);
  return view;
}

}  // namespace

Widget<Toggle> AddSwitch(Object& parent, std::string label, std::function<void(bool)> on_changed,
                         const std::string& icon) {
  const Widget<Toggle> toggle = AddToggleRow(parent, label, std::move(on_changed));
  if (!icon.empty()) AddIcon(toggle, icon).Tint(Theme::kLightGold);
  AddBoldLabel(toggle, std::move(label)).Grow();
  const Widget<Image> track = AddWell(toggle, "Track").Size(80, 42);
  track->radius = INFINITY;
  const Widget<Image> knob = AddShape(track, {}, INFINITY).Size(32, 32);
  toggle->show_selected = [track, knob](bool on) {
    constexpr float kKnobInset = 5;
    track->color = on ? Theme::kGold : Theme::kWell;
    track->border_color = on ? Theme::kLightGold : kWellEdge;
    knob.At(on ? kMiddleRight : kMiddleLeft, {on ? -kKnobInset : kKnobInset, 0})
        .Tint(on ? Theme::kWhite : Theme::kMuted);
  };
  toggle->show_selected(false);
  return toggle;
}

Widget<Toggle> AddCheckBox(Object& parent, std::string label, std::function<void(bool)> on_changed) {
  const Widget<Toggle> toggle = AddToggleRow(parent, label, std::move(on_changed));
  const Widget<Image> box = AddWell(toggle, "Box").Size(32, 32);
  const Widget<Image> tick = AddIcon(box, "check", 24).Tint(Theme::kNight).Hidden();
  AddLabel(toggle, std::move(label)).Grow();
  toggle->show_selected = [box, tick](bool on) {
    box->color = on ? Theme::kLightGold : Theme::kWell;
    tick.object().SetActive(on);
  };
  return toggle;
}

Widget<Slider> AddSlider(Object& parent, std::string name, std::function<void(float)> on_changed) {
  constexpr float kKnob = 28;
  constexpr float kTrack = 8;
  const Widget<Slider> slider = AddWidget<Slider>(parent, std::move(name)).Height(Theme::kTouchSize);
  slider->on_changed = std::move(on_changed);
  const Widget<Image> track =
      AddShape(slider, kWellEdge, kTrack).Span(kMiddleLeft, kMiddleRight).Size(-kKnob, kTrack);
  slider->track = track.rect();
  slider->fill = AddShape(track, Theme::kLightGold, kTrack).rect();
  const Widget<Image> knob = AddShape(track, Theme::kWhite, kKnob).At(kCentre).Size(kKnob, kKnob);
  knob->shadow = 6;
  slider->handle = knob.rect();
  return slider;
}

Widget<InputField> AddInputField(Object& parent, std::string placeholder, InputField::Content content,
                                 const std::string& icon) {
  const Widget<Image> well =
      AddWell(parent, placeholder).Height(Theme::kTouchSize).Row(Theme::kGap).Pad(Theme::kGap, 0);
  if (!icon.empty()) AddIcon(well, icon, 26).Tint(Theme::kGold);
  const Widget<Text> line = AddLabel(AddNode(well, "Window").Grow().Clip(), "").At(kMiddleLeft);
  line->rich = false;
  const Widget<InputField> field(well.Part<InputField>());
  field->placeholder = std::move(placeholder);
  field->content = content;
  field->line = line;
  field->caret = AddShape(line, Theme::kLightGold).Named("Caret").DockLeft(2).rect();
  field->text_color = Theme::kWhite;
  field->placeholder_color = Theme::kMuted.WithAlpha(0.75f);
  field->show_focused = [well](bool focused) {
    well->border = focused ? 2 : 1;
    well->border_color = focused ? Theme::kLightGold : kWellEdge;
  };
  return field;
}

Widget<Dropdown> AddDropdown(Object& parent, std::string name, std::vector<std::string> options,
                             std::function<void(int)> on_changed) {
  const Widget<Dropdown> dropdown(AddWell(parent, std::move(name)).Part<Dropdown>());
  dropdown.Height(Theme::kTouchSize).Row(Theme::kGapSmall).Pad(Theme::kGap, 0);
  dropdown->options = std::move(options);
  dropdown->on_changed = std::move(on_changed);
  dropdown->caption = AddLabel(dropdown, "").Grow();
  dropdown->build_list = BuildOptionList;
  AddIcon(dropdown, "chevron-down", 20).Tint(Theme::kLightGold);
  return dropdown;
}

Widget<ScrollView> AddScrollList(Object& parent, std::string name, float gap) {
  const Widget<ScrollView> view = AddScrollView(parent, std::move(name));
  Edit(*view->content).DockTop(0).Column(gap).Pad(0, 0, Theme::kGapSmall, 0);
  return view;
}

Widget<ScrollView> AddScrollStrip(Object& parent, std::string name, float gap) {
  const Widget<ScrollView> view = AddScrollView(parent, std::move(name));
  view->horizontal = true;
  Edit(*view->content)
      .DockLeft(0)
      .Row(gap)
      .Pad(Theme::kGapSmall, Theme::kGapSmall, Theme::kGapSmall, Theme::kGap);
  return view;
}

}  // namespace tevra
