#pragma once

#include <optional>

#include "platform/scene/engine.h"
#include "platform/ui/pointer_handler.h"

namespace tevra::platform {

class InputField;
class UiLayout;

/// Hands the frame's input to the widgets, before any component is updated: `Service<UiEvents>()`.
class UiEvents : public EngineService {
 public:
  /// While this is off no widget hears anything. A new scene turns it on again.
  bool enabled = true;
  /// Called for every click on a control that is not silent.
  std::function<void()> click_sound;

  /// Whether a press at the pointer, or at a pixel, would land on a widget.
  bool IsPointerOverUi() const;
  bool IsOverUi(Vec2 pixel) const;

  Ref<PointerHandler> Pressed() const { return pressed_; }
  /// The field that has the keyboard. Keys that are commands should wait while there is one.
  Ref<InputField> Focused() const { return focused_; }
  void SetFocus(Ref<InputField> field);

 private:
  void BeginFrame() override;
  void SceneChanged() override { enabled = true; }
  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release(Vec2 pixel, bool may_click);
  void Wheel(Vec2 pixel, Vec2 notches);
  void TypeIntoFocused();
  void FocusNext();

  /// The handlers under the press, innermost first.
  std::vector<Ref<PointerHandler>> under_press_;
  Ref<PointerHandler> pressed_;
  Ref<PointerHandler> dragged_;
  PointerEvent press_;
  Ref<InputField> focused_;
};

}  // namespace tevra::platform
