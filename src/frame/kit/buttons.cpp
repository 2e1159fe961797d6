#include "frame/kit/buttons.h"

#include <algorithm>

#include "frame/kit/surfaces.h"
#include "frame/kit/texts.h"

namespace tevra {
namespace {

constexpr Color kPolishedGold = Color::Bytes(208, 158, 80);
constexpr Color kEdge = Color::Bytes(150, 175, 230, 96);
constexpr float kIconSize = 28;

Widget<Button> AddFace(Object& parent, std::string name, Action on_click, float radius) {
  const Widget<Image> face = AddShape(parent, {}, radius).Named(std::move(name));
  face->border = 1;
  face->shadow = 10;
  face->shadow_drop = 4;
  const Widget<Button> button(face.Part<Button>());
  button->on_click = std::move(on_click);
  return button;
}

void Paint(Object& button, bool gold) {
  Image& face = *button.Get<Image>();
  face.color = gold ? Theme::kLightGold : Theme::kRaised;
  face.gradient = gold ? kPolishedGold : Theme::kRaisedDeep;
  face.border_color = gold ? Theme::kWhite.WithAlpha(0.35f) : kEdge;
  for (Object* child : button.Children()) {
    if (child->name != "Icon" && child->name != "ButtonLabel") continue;
    child->Get<Graphic>()->color = gold ? Theme::kNight : Theme::kWhite;
  }
}

Widget<Button> GoldWhenSelected(Widget<Button> button) {
  button->show_selected = [&object = button.object()](bool selected) { Paint(object, selected); };
  Paint(button, false);
  return button;
}

}  // namespace

Widget<Button> AddButton(Object& parent, std::string label, Action on_click, const std::string& icon) {
  const Widget<Button> button = AddFace(parent, label, std::move(on_click), Theme::kControlRadius);
  button.Height(Theme::kTouchSize).Row(Theme::kGap * 0.75f).Align(kCentre).Pad(Theme::kGapLarge, 0);
  if (!icon.empty()) AddIcon(button, icon, kIconSize);
  AddHeading(button, std::move(label)).Named("ButtonLabel").FontSize(Theme::kButtonTextSize).Align(kCentre);
  return GoldWhenSelected(button);
}

Widget<Button> AddPrimaryButton(Object& parent, std::string label, Action on_click, const std::string& icon) {
  const Widget<Button> button = AddButton(parent, std::move(label), std::move(on_click), icon);
  button->show_selected = nullptr;
  Paint(button, true);
  return button;
}

Widget<Button> AddIconButton(Object& parent, const std::string& icon, Action on_click) {
  const Widget<Button> button = AddFace(parent, icon, std::move(on_click), INFINITY);
  AddIcon(button, icon, 0).Span(Vec2(0.26f), Vec2(0.74f));
  return GoldWhenSelected(button.At(kCentre).Size(Theme::kTouchSize, Theme::kTouchSize));
}

Widget<Button> AddTextButton(Object& parent, std::string label, Action on_click) {
  const Widget<Button> button = AddWidget<Button>(parent, label).Height(Theme::kTouchSize);
  button->on_click = std::move(on_click);
  AddBoldLabel(button, std::move(label)).Tint(Theme::kLightGold).Align(kCentre);
  return button.Row().Align(kCentre).Pad(Theme::kGapSmall, 0);
}

Widget<Button> AddTapArea(Object& parent, std::string name, Action on_click) {
  const Widget<Button> area = AddWidget<Button>(parent, std::move(name)).Floating();
  area->on_click = std::move(on_click);
  area->shows_state = false;
  return area;
}

Widget<Button> AddTile(Object& parent, std::string name, Action on_click) {
  const Widget<Button> tile = AddFace(parent, std::move(name), std::move(on_click), Theme::kRadius);
  tile->show_selected = [&face = *tile.object().Get<Image>()](bool selected) {
    face.border = selected ? 3 : 1;
    face.border_color = selected ? Theme::kLightGold : kEdge;
    face.shadow_color = selected ? Theme::kLightGold.WithAlpha(0.5f) : Color{0, 0, 0, 0.5f};
    face.shadow_drop = selected ? 0 : 4;
  };
  Paint(tile, false);
  return tile;
}

Widget<Button> AddListButton(Object& parent, std::string label, Action on_click) {
  const Widget<Button> row = AddTile(parent, label, std::move(on_click));
  row.Part<Image>().radius = Theme::kControlRadius;
  row.Part<Image>().shadow = 0;
  AddLabel(row, std::move(label)).Grow();
  return row.Height(Theme::kTouchSize).Row(Theme::kGap).Pad(Theme::kGap, 0);
}

Widget<Button> AddCard(Object& parent, std::string title, std::string caption, const std::string& picture,
                       Action on_click) {
  constexpr float kRim = 3;
  const Widget<Button> card = AddTile(parent, title, std::move(on_click));
  const Widget<Image> art = AddPicture(card, picture).Inset(kRim);
  art->fit = Image::Fit::Cover;
  art->focus = {0.5f, 0.7f};
  art->radius = Theme::kRadius - kRim;
  const Widget<Image> shade = AddShape(art, Theme::kNight.WithAlpha(0), art->radius).DockBottom(0);
  shade->gradient = Theme::kNight;
  shade.Column().Pad(Theme::kGap + kRim, Theme::kGapHuge, Theme::kGap, Theme::kGap);
  AddTitle(shade, std::move(title)).FontSize(44);
  if (!caption.empty()) AddCaption(shade, std::move(caption)).Tint(Theme::kLightGold).Wrap();
  return card;
}

void Tabs::Select(int index) {
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetSelected(i == index);
}

int Tabs::Selected() const {
  const auto found =
      std::ranges::find_if(buttons, [](const Ref<Button>& button) { return button->IsSelected(); });
  return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

Widget<Tabs> AddTabs(Object& parent, const std::vector<std::string>& labels,
                     std::function<void(int)> on_select) {
  const Widget<Tabs> tabs = AddWidget<Tabs>(parent, "Tabs").Row(Theme::kGapSmall).Height(Theme::kTouchSize);
  for (const std::string& label : labels) {
    const auto open = [tabs, on_select, index = static_cast<int>(tabs->buttons.size())] {
      tabs->Select(index);
      if (on_select) on_select(index);
    };
    tabs->buttons.push_back(AddButton(tabs, label, open).Height(0).Grow().Pad(Theme::kGap, 0));
  }
  tabs->Select(0);
  return tabs;
}

}  // namespace tevra
