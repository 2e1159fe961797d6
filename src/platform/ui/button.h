#pragma once

#include "platform/ui/pointer_handler.h"

namespace tevra::platform {

using Action = std::function<void()>;

/// An action that calls a method of a component or an object, or does nothing once that is gone:
/// `Calls(settings, &Settings::OnBack)`. The target is a reference or a Ref.
template <class Target, class T, class Result, class... Params, class... Args>
Action Calls(Target&& target, Result (T::*method)(Params...), Args... args) {
  return [self = Ref<T>(target), method, args...] {
    if (self) (self.Get()->*method)(args...);
  };
}

/// Sinks while it is pressed, and is dimmed while it is not `interactable`.
class Button : public PointerHandler {
 public:
  Action on_click;
  /// Leaves out the click sound, for a button whose action plays its own.
  bool silent = false;
  /// Turn off for an invisible area, or for a button that shows being disabled in its own way.
  bool shows_state = true;

  /// The chosen one of a set, such as the open tab.
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }
  /// Gives the button its selected or its plain looks.
  std::function<void(bool selected)> show_selected;

  /// Changes the first text on the button.
  void SetLabel(std::string label);

  void Present(Appearance& appearance) override;
  void OnClick(const PointerEvent& event) override;
  std::string_view Kind() const override { return "button"; }

 private:
  bool selected_ = false;
};

/// A button that a click turns on and off. It is shown as selected while it is on.
class Toggle : public Button {
 public:
  bool IsOn() const { return IsSelected(); }
  /// Calls `on_changed` if that is a change. SetSelected does the same without telling anyone.
  void SetOn(bool on);
  std::function<void(bool)> on_changed;

  void OnClick(const PointerEvent& event) override;
  std::string_view Kind() const override { return "toggle"; }
};

}  // namespace tevra::platform
