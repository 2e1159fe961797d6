#pragma once

#include <string>

#include "platform/ui/text_layout.h"
#include "platform/ui/ui_part.h"

namespace tevra::platform {

/// A text that never leaves its rectangle: where it does not fit, it is set smaller. A wrapped text that
/// would have to be set much smaller to keep a long word whole, such as a path, breaks the word instead.
class Text : public Graphic {
 public:
  /// UTF-8, with line feeds, and with <b>, <color=#rrggbb> and <color=green> tags while `rich` is set.
  std::string text;
  Font font = Font::Body;
  /// Canvas units to the em.
  float size = 22;
  Vec2 align = kMiddleLeft;
  bool wrap = false;
  /// Turn off for what a user or a server wrote.
  bool rich = true;
  /// Extra room between characters, in ems.
  float letter_spacing = 0;
  /// Lifts the text off a picture.
  Color shadow{0, 0, 0, 0};

  /// The text as it is read, without tags.
  std::string PlainText();
  /// The size at which it is set in a rectangle, and the part of that rectangle which it covers.
  float FittedSize(Vec2 box);
  Area InkArea(Vec2 box);

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Paint(UiMesh& mesh, Vec2 box) override;

 private:
  struct Fit {
    float size = 0;
    std::vector<TextLine> lines;
    Vec2 extent;
    bool words_broken = false;
  };
  const std::vector<Glyph>& Glyphs();
  Fit SetAt(float font_size, float width, bool break_words = false);
  Fit ShrinkInto(Fit fit, Vec2 box);
  Fit FitInto(Vec2 box);
  void PaintLines(UiMesh& mesh, const Fit& fit, Vec2 box, bool as_shadow);

  std::tuple<std::string, Font, float, bool> shaped_for_;
  std::vector<Glyph> glyphs_;
};

}  // namespace tevra::platform
