// Whole screens and dialogs.
#pragma once

#include "frame/kit/theme.h"

namespace tevra {

struct Header {
  /// A row across the top. What is added to it stands at the right.
  Widget<Rect> bar;
  Widget<Text> title;
  /// Named "Back". Hidden when there is no action for it.
  Widget<Button> back;
};
Header AddHeader(Object& parent, std::string title, Action on_back = {});

struct Screen {
  Widget<Rect> root;
  Header header;
  /// Everything beneath the header, within the margins.
  Widget<Rect> body;
};
/// A backdrop, a header and an empty body. The background is one of UI/Backgrounds, or empty for none.
Screen AddScreen(Object& parent, std::string name, std::string title, Action on_back = {},
                 const std::string& background = "Field");

struct Dialog {
  /// The dimmer: show and hide this.
  Widget<Image> root;
  Widget<Image> panel;
  Widget<Text> title;
  /// A column for the dialog's words and fields, and a centred row for its buttons.
  Widget<Rect> body;
  Widget<Rect> buttons;
};
/// A panel in the middle of a dimmed screen, as high as its content. It starts hidden.
Dialog AddDialog(Object& parent, std::string name, std::string title, float width = 620);

}  // namespace tevra
