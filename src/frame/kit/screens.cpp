#include "frame/kit/screens.h"

#include "frame/kit/buttons.h"
#include "frame/kit/surfaces.h"
#include "frame/kit/texts.h"

namespace tevra {
namespace {

/// A golden line that fades out to the right.
Widget<Image> AddRule(Object& parent) {
  const Widget<Image> rule = AddShape(parent, Theme::kLightGold).Named("Rule");
  rule->gradient = Theme::kGold.WithAlpha(0);
  rule->gradient_across = true;
  return rule;
}

}  // namespace

Header AddHeader(Object& parent, std::string title, Action on_back) {
  const Widget<Image> ground = AddShape(parent, Theme::kNight.WithAlpha(0.92f)).Named("Header");
  ground->gradient = Theme::kNight.WithAlpha(0.55f);
  ground->gradient_across = true;
  const Widget<Rect> bar = Edit(ground).DockTop(Theme::kHeaderHeight).Row(Theme::kGap).Pad(Theme::kMargin, 0);
  AddRule(bar).Floating().DockBottom(2);
  const Widget<Button> back = AddIconButton(bar, "back", on_back).Named("Back");
  if (!on_back) back.Hidden();
  AddStrip(bar, Theme::kLightGold).Size(16, 44);
  return {bar, AddTitle(bar, std::move(title)).Grow(), back};
}

Screen AddScreen(Object& parent, std::string name, std::string title, Action on_back,
                 const std::string& background) {
  const Widget<Rect> root = AddNode(parent, std::move(name));
  if (!background.empty()) AddBackdrop(root, background);
  const Widget<Rect> body = AddNode(root, "Body").SlideIn({0, -16});
  body.Inset(Theme::kMargin, Theme::kHeaderHeight + Theme::kGapLarge, Theme::kMargin, Theme::kGapLarge);
  return {root, AddHeader(root, std::move(title), std::move(on_back)), body};
}

Dialog AddDialog(Object& parent, std::string name, std::string title, float width) {
  const Widget<Image> root = AddDimmer(parent, std::move(name)).Hidden();
  root.Column().Align(kCentre).Pad(Theme::kGap);
  const Widget<Image> panel = AddPanel(root).Width(width).PopIn(0.94f);
  panel.Column(Theme::kGapLarge).Pad(Theme::kGapHuge, Theme::kGapLarge + Theme::kGapSmall);
  panel->color.a = panel->gradient->a = 1;
  AddStrip(panel, Theme::kLightGold).Floating().At(kTop, kCentre, {}).Size(132, 6);
  return {root, panel, AddTitle(panel, std::move(title)).FontSize(50).Align(kCentre),
          AddColumn(panel).Named("Body"), AddRow(panel).Named("Buttons").Align(kCentre)};
}

}  // namespace tevra
