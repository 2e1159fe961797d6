/*
 * Edits one line of text through a caret that counts characters, not bytes. Type and PressKey turn
 * input into calls of Replace, which checks an insertion, stores the text and moves the caret.
 * Present then copies the state to the line and caret widgets, and scrolls the line to keep the
 * caret in view. Focus itself is held by UiEvents.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/ui/image.h"
#include "platform/ui/ui_events.h"

namespace tevra::platform {
namespace {

constexpr char32_t kBullet = U'\u2022';
constexpr double kBlinkSeconds = 1;
constexpr float kRoomForCaret = 4;

/// Whether this is, or could be typed on to become, something of that kind.
bool IsAcceptable(std::string_view text, InputField::Content content) {
  using enum InputField::Content;
  if (content != Integer && content != Decimal) return true;
  if (text.starts_with('-')) text.remove_prefix(1);
  // Unfinished numbers such as "-" or "1." must pass for a decimal, or "-1.5" could not be typed
  // key by key. An integer takes no point.
  return text.find_first_not_of("0123456789.") == text.npos &&
         std::ranges::count(text, '.') <= (content == Decimal ? 1 : 0);
}

}  // namespace

void InputField::Focus() {
  caret_index_ = DecodeUtf8(text).size();
  caret_moved_at_ = RealTime();
  Service<UiEvents>().SetFocus(*this);
}

bool InputField::IsFocused() const { return Service<UiEvents>().Focused().Get() == this; }

std::string InputField::Shown() const {
  // One bullet for each character keeps the caret's index valid for the line as shown.
  return content == Content::Password ? EncodeUtf8(std::u32string(DecodeUtf8(text).size(), kBullet)) : text;
}

float InputField::WidthOfFirst(size_t characters) const {
  const std::vector<Glyph> glyphs = ShapeText(Shown(), line->font, line->letter_spacing, false);
  float ems = 0;
  for (size_t i = 0; i < std::min(characters, glyphs.size()); ++i) ems += glyphs[i].advance;
  return ems * line->size;
}

void InputField::Present(Appearance& /*appearance*/) {
  if (!line) return;
  line->text = Label();
  line->color = text.empty() ? placeholder_color : text_color;
  const float caret_x = IsFocused() ? WidthOfFirst(caret_index_) : 0;
  const float window = line->object().Parent()->Get<Rect>()->LastSize().x;
  // In a window of 200 with the caret at 250 the line moves by -54, which leaves the caret 4 units
  // from the right edge. Text that fits stays at 0.
  line->object().Get<Rect>()->offset.x = window > 0 ? std::min(window - kRoomForCaret - caret_x, 0.0f) : 0;
  if (!caret) return;
  caret->offset.x = caret_x;
  // The lit half comes first, so the caret shows at once after each move.
  const bool lit = IsFocused() && std::fmod(RealTime() - caret_moved_at_, kBlinkSeconds) < kBlinkSeconds / 2;
  caret->object().Get<Image>()->color.a = lit ? 1 : 0;
}

void InputField::OnClick(const PointerEvent& event) {
  const float x = line ? Rect::Of(line->object()).ToLocal(event.position).x : INFINITY;
  Focus();
  // Focus has put the caret at the end, and this walks it back past each character whose middle
  // lies right of the press. Without a line x is infinite and the caret stays at the end.
  while (line && caret_index_ > 0 && x < (WidthOfFirst(caret_index_ - 1) + WidthOfFirst(caret_index_)) / 2) {
    --caret_index_;
  }
}

void InputField::Type(std::string_view typed) {
  for (const char32_t character : DecodeUtf8(typed)) {
    // One at a time, so a refused character does not take the others along: "1a2" leaves "12" in
    // an empty Integer field.
    if (character >= ' ') Replace(caret_index_, 0, {&character, 1});
  }
}

void InputField::PressKey(std::string_view key) {
  const size_t length = DecodeUtf8(text).size();
  // `text` may have been made shorter from outside since the last key.
  caret_index_ = std::min(caret_index_, length);
  caret_moved_at_ = RealTime();
  if (key == "Backspace" && caret_index_ > 0) Replace(caret_index_ - 1, 1, {});
  if (key == "Delete" && caret_index_ < length) Replace(caret_index_, 1, {});
  if (key == "Left" && caret_index_ > 0) --caret_index_;
  if (key == "Right" && caret_index_ < length) ++caret_index_;
  if (key == "Home") caret_index_ = 0;
  if (key == "End") caret_index_ = length;
  if (key == "Return" || key == "Keypad Enter") {
    Service<UiEvents>().SetFocus({});
    // Passes a copy, since the handler may rewrite `text` while it reads its argument.
    if (on_submit) on_submit(std::string(text));
  }
}

void InputField::Replace(size_t first, size_t count, std::u32string_view with) {
  std::u32string characters = DecodeUtf8(text);
  first = std::min(first, characters.size());
  characters.replace(first, count, with);
  std::string edited = EncodeUtf8(characters);
  // Only insertions are checked. A removal always goes through, even from text that is already too
  // long or unacceptable.
  if (!with.empty() && (characters.size() > limit || !IsAcceptable(edited, content))) return;
  text = edited;
  caret_index_ = first + with.size();
  caret_moved_at_ = RealTime();
  if (on_changed) on_changed(edited);
}

void InputField::EndEdit() {
  if (show_focused) show_focused(false);
  if (on_end_edit) on_end_edit(std::string(text));
}

}  // namespace tevra::platform
