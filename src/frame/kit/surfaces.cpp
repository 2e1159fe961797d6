#include "frame/kit/surfaces.h"

namespace tevra {

Widget<Rect> AddRow(Object& parent, float gap) { return AddNode(parent, "Row").Row(gap); }

Widget<Rect> AddColumn(Object& parent, float gap) { return AddNode(parent, "Column").Column(gap); }

Widget<Rect> AddSpacer(Object& parent) { return AddNode(parent, "Spacer").Grow(); }

Widget<Image> AddDivider(Object& parent) { return AddShape(parent, Theme::kLine).Named("Divider").Height(1); }

Widget<Image> AddShape(Object& parent, Color color, float radius) {
  const Widget<Image> shape = AddWidget<Image>(parent, "Shape").Tint(color);
  shape->radius = radius;
  return shape;
}

Widget<Image> AddPanel(Object& parent, std::string name) {
  const Widget<Image> panel = AddShape(parent, Theme::kPanel, Theme::kRadius).Named(std::move(name));
  panel->gradient = Theme::kPanelDeep;
  panel->border = 1;
  panel->border_color = Theme::kLine;
  panel->shadow = 22;
  panel->shadow_drop = 8;
  panel->blocks_pointer = true;
  return panel;
}

Widget<Image> AddStrip(Object& parent, Color color) {
  const Widget<Image> strip = AddShape(parent, color).Named("Strip");
  strip->slant = Theme::kSlant;
  SetStripColor(*strip, color);
  return strip;
}

void SetStripColor(Image& strip, Color color) {
  strip.color = color;
  strip.gradient = color * Color{0.66f, 0.66f, 0.7f};
}

Widget<Image> AddListRow(Object& parent, bool highlighted) {
  const Widget<Image> row = AddShape(parent, {}, Theme::kControlRadius).Named("Row");
  row->gradient_across = true;
  row->border_color = Theme::kGold;
  SetRowHighlighted(*row, highlighted);
  return row.Row(Theme::kGap).Pad(Theme::kGap, Theme::kGapSmall);
}

void SetRowHighlighted(Image& row, bool highlighted) {
  row.color = highlighted ? Theme::kGold.WithAlpha(0.45f) : Theme::kRaised.WithAlpha(0.55f);
  row.gradient = highlighted ? Theme::kGold.WithAlpha(0.12f) : Theme::kRaised.WithAlpha(0.3f);
  row.border = highlighted ? 1 : 0;
}

Widget<Image> AddPicture(Object& parent, const std::string& picture) {
  const Widget<Image> image = AddWidget<Image>(parent, "Picture");
  image->fit = Image::Fit::Contain;
  image->SetPicture(picture);
  return image;
}

Widget<Image> AddIcon(Object& parent, const std::string& icon, float size) {
  return AddPicture(parent, "UI/Icons/" + icon).Named("Icon").At(kCentre).Size(size, size);
}

Widget<Image> AddBackdrop(Object& parent, const std::string& background) {
  const Widget<Image> backdrop = AddPicture(parent, "UI/Backgrounds/" + background).Named("Backdrop");
  backdrop->fit = Image::Fit::Cover;
  backdrop->opaque = backdrop->blocks_pointer = true;
  return backdrop.Floating();
}

Widget<Image> AddDimmer(Object& parent, std::string name) {
  const Widget<Image> dimmer = AddShape(parent, Theme::kNight.WithAlpha(0.76f)).Named(std::move(name));
  dimmer->blocks_pointer = true;
  return dimmer.Floating();
}

Widget<Image> AddSpinner(Object& parent, float size) {
  const auto add_ring = [size](Object& above, Color color) {
    const Widget<Image> ring = AddShape(above, Theme::kClear, INFINITY);
    ring->border = size / 10;
    ring->border_color = color;
    return ring;
  };
  const Widget<Image> spinner = add_ring(parent, Theme::kLine).Named("Spinner").At(kCentre).Size(size, size);
  const Widget<Image> arc = add_ring(spinner, Theme::kLightGold);
  arc->fill = Image::Fill::Clockwise;
  arc->fill_amount = 0.3f;
  LoopingMotion& motion = arc.Part<LoopingMotion>();
  motion.period = 0.9f;
  motion.spin = 1;
  return spinner;
}

Widget<Image> AddProgressBar(Object& parent) {
  constexpr float kHeight = 12;
  const Widget<Image> track = AddShape(parent, Theme::kLine, kHeight).Named("ProgressBar").Height(kHeight);
  const Widget<Image> fill = AddShape(track, Theme::kGold, kHeight).Named("Fill");
  fill->gradient = Theme::kLightGold;
  fill->gradient_across = true;
  fill->fill_amount = 0;
  return track;
}

Image& ProgressFill(Object& bar) { return *bar.FindBelow("Fill")->Get<Image>(); }

}  // namespace tevra
