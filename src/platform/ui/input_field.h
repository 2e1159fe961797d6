#pragma once

#include "platform/scene/input.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"

namespace tevra::platform {

/// One line of typed text. Return or a press elsewhere ends the editing, and Tab goes to the next field.
class InputField : public PointerHandler {
 public:
  enum class Content { Any, Password, Integer, Decimal };

  /// May be written at any time. That calls nobody.
  std::string text;
  std::string placeholder;
  Content content = Content::Any;
  /// In characters.
  size_t limit = 256;

  using Callback = std::function<void(const std::string&)>;
  Callback on_changed, on_end_edit;
  /// Return was pressed. Called after `on_end_edit`.
  Callback on_submit;

  void Focus();
  bool IsFocused() const;

  /// The line, hung from the left edge of a parent that clips it, and the caret, which is its child.
  Ref<Text> line;
  Ref<Rect> caret;
  Color text_color, placeholder_color;
  std::function<void(bool focused)> show_focused;

  void Present(Appearance& appearance) override;
  void OnClick(const PointerEvent& event) override;
  std::string_view Kind() const override { return "input"; }
  std::string Label() const override { return text.empty() ? placeholder : Shown(); }

 private:
  friend class UiEvents;
  std::string Shown() const;
  float WidthOfFirst(size_t characters) const;
  void Type(std::string_view typed);
  void PressKey(std::string_view key);
  void Replace(size_t first, size_t count, std::u32string_view with);
  void EndEdit();

  size_t caret_index_ = 0;
  double caret_moved_at_ = 0;
};

}  // namespace tevra::platform
