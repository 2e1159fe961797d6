/*
 * Builds the kit's ready-styled texts under a given parent object. Each style ends up in one
 * private helper, which makes the widget and sets its text, font and size. The public functions
 * then adjust what sets their style apart, so whatever they set afterwards overrides the helper's
 * choice.
 */
#include "frame/kit/texts.h"

namespace tevra {
namespace {

Widget<Text> AddText(Object& parent, std::string name, std::string text, Font font, float size) {
  const Widget<Text> widget = AddWidget<Text>(parent, std::move(name));
  widget->text = std::move(text);
  widget->font = font;
  widget->size = size;
  // The spacing goes with the font, so titles and headings get it without asking. AddOverline also
  // uses Display and replaces 0.035 with 0.16 once the helper has returned.
  if (font == Font::Display) widget->letter_spacing = 0.035f;
  return widget;
}

}  // namespace

Widget<Text> AddTitle(Object& parent, std::string text) {
  const Widget<Text> title = AddText(parent, "Title", std::move(text), Font::Display, Theme::kTitleSize);
  title->shadow = {0, 0, 0, 0.45f};
  return title;
}

Widget<Text> AddHeading(Object& parent, std::string text) {
  return AddText(parent, "Heading", std::move(text), Font::Display, Theme::kHeadingSize);
}

Widget<Text> AddLabel(Object& parent, std::string text) {
  return AddText(parent, "Label", std::move(text), Font::Body, Theme::kBodySize);
}

Widget<Text> AddBoldLabel(Object& parent, std::string text) {
  return AddText(parent, "Label", std::move(text), Font::Bold, Theme::kBodySize);
}

Widget<Text> AddParagraph(Object& parent, std::string text) {
  // Built on AddLabel, so a change to the label's font or size reaches paragraphs too.
  return AddLabel(parent, std::move(text)).Named("Paragraph").Wrap();
}

Widget<Text> AddCaption(Object& parent, std::string text) {
  return AddText(parent, "Caption", std::move(text), Font::Body, Theme::kCaptionSize).Tint(Theme::kMuted);
}

Widget<Text> AddOverline(Object& parent, std::string text) {
  const Widget<Text> overline = AddText(parent, "Overline", std::move(text), Font::Display, Theme::kBodySize);
  overline->letter_spacing = 0.16f;
  return overline.Tint(Theme::kLightGold);
}

}  // namespace tevra
