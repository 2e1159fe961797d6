/*
 * Turns the input of a frame into calls on the handlers under the pointer and on the focused
 * field. Press remembers the handlers it hit, Move may turn the press into a drag for one of them,
 * and Release forgets them all and decides whether it was a click. Press and drag news goes out
 * through Tell, since a callback may change the interface in the middle of a gesture.
 */
#include "platform/ui/ui_events.h"

#include <algorithm>

#include "platform/scene/guard.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_layout.h"

namespace tevra::platform {
namespace {

// Canvas units that a finger may slip before a press becomes a drag.
constexpr float kDragThreshold = 10;

// The Ref is taken by value, so it holds even if the callback changes the member it came from. A
// handler that is gone or no longer live is passed over.
void Tell(Ref<PointerHandler> handler, void (PointerHandler::*news)(const PointerEvent&),
          const PointerEvent& event) {
  if (handler && handler->IsLive()) Guarded(TypeOf(*handler), [&] { (handler.Get()->*news)(event); });
}

std::vector<Ref<PointerHandler>> HandlersAt(const UiLayout& layout, Vec2 pixel) {
  std::vector<Ref<PointerHandler>> handlers;
  for (const UiNode* node : layout.HitTest(pixel)) {
    // A handler that is not interactable is left out, so a drag or the wheel can go to another one
    // in the list.
    if (node->handler && node->appearance.interactable) handlers.emplace_back(node->handler);
  }
  return handlers;
}

}  // namespace

bool PointerHandler::IsPressed() const { return Service<UiEvents>().Pressed().Get() == this; }

bool UiEvents::IsPointerOverUi() const { return IsOverUi(Service<Input>().Pointer()); }

bool UiEvents::IsOverUi(Vec2 pixel) const { return !UiLayout().HitTest(pixel).empty(); }

void UiEvents::BeginFrame() {
  const Input& input = Service<Input>();
  // Done before any typing, so that keys do not reach a field that has been hidden or switched
  // off.
  if (focused_ && !(enabled && focused_->IsLive() && focused_->interactable)) SetFocus({});
  // Switching off ends a press or drag in progress without a click. On later frames nothing is
  // held and this does nothing.
  if (!enabled) return Release(input.Pointer(), false);
  TypeIntoFocused();
  if (input.Wheel() != Vec2(0)) Wheel(input.Pointer(), input.Wheel());
  if (input.Pressed()) return Press(input.Pointer());
  // Runs before Release, so a quick flick that ends in this frame still counts as a drag and not
  // as a click.
  if (!under_press_.empty()) Move(input.Pointer());
  if (input.Released()) Release(input.Pointer(), true);
}

void UiEvents::Press(Vec2 pixel) {
  const UiLayout layout;
  under_press_ = HandlersAt(layout, pixel);
  pressed_ = layout.PressTarget(pixel) ? under_press_.front() : nullptr;
  press_ = {.position = pixel, .pressed_at = pixel};
  // The old field ends its edit before the pressed widget hears of the press, so a button acts on
  // the finished text.
  if (pressed_.Get() != focused_.Get()) SetFocus({});
  Tell(pressed_, &PointerHandler::OnPointerDown, press_);
}

void UiEvents::Move(Vec2 pixel) {
  if (!dragged_) {
    const Vec2 travel = pixel - press_.pressed_at;
    // At a canvas scale of 2 the finger has to travel 20 pixels, measured from where it came down.
    if (glm::length(travel) < kDragThreshold * CanvasScale()) return;
    const auto taker = std::ranges::find_if(under_press_, [travel](const Ref<PointerHandler>& handler) {
      return handler && handler->TakesDrag(travel);
    });
    // With no taker the press lives on, and may still become a click or a drag another way.
    if (taker == under_press_.end()) return;
    dragged_ = *taker;
    // When a button in a scroll view is dragged, the button gets its OnPointerUp now and is
    // forgotten, so lifting the finger does not click it. A handler that drags itself stays
    // pressed until Release.
    if (pressed_ != dragged_) Tell(std::exchange(pressed_, {}), &PointerHandler::OnPointerUp, press_);
    Tell(dragged_, &PointerHandler::OnBeginDrag, press_);
  }
  // Position has stood still since the press, so the first delta holds the whole travel and the
  // content catches up with the finger.
  press_.delta = pixel - std::exchange(press_.position, pixel);
  if (press_.delta != Vec2(0)) Tell(dragged_, &PointerHandler::OnDrag, press_);
}

void UiEvents::Release(Vec2 pixel, bool may_click) {
  under_press_.clear();
  // The members are emptied before anyone is told, so IsPressed is already false inside the
  // callbacks.
  const Ref<PointerHandler> pressed = std::exchange(pressed_, {});
  const Ref<PointerHandler> dragged = std::exchange(dragged_, {});
  // Decided before the callbacks, which might move or hide the widget.
  const bool clicked = may_click && pressed && !dragged && UiLayout().PressTarget(pixel) == pressed.Get();
  press_.position = pixel;
  Tell(dragged, &PointerHandler::OnEndDrag, press_);
  Tell(pressed, &PointerHandler::OnPointerUp, press_);
  if (clicked) Tell(pressed, &PointerHandler::OnClick, press_);
}

void UiEvents::Wheel(Vec2 pixel, Vec2 notches) {
  for (const Ref<PointerHandler>& handler : HandlersAt(UiLayout(), pixel)) {
    if (handler->OnWheel(notches)) return;
  }
}

void UiEvents::SetFocus(Ref<InputField> field) {
  if (field == focused_) return;
  // The new field is in place before the old one's EndEdit runs. That call may move the focus
  // again, so the next line looks at focused_ afresh.
  if (const Ref<InputField> left = std::exchange(focused_, field)) left->EndEdit();
  if (focused_ && focused_->show_focused) focused_->show_focused(true);
}

void UiEvents::TypeIntoFocused() {
  for (const InputEvent& event : Service<Input>().Events()) {
    // Checked for every event, since an earlier key may have ended the focus.
    if (!focused_) return;
    if (event.kind == InputEvent::Kind::Text) focused_->Type(event.text);
    if (event.kind != InputEvent::Kind::KeyDown) continue;
    event.text == "Tab" ? FocusNext() : focused_->PressKey(event.text);
  }
}

void UiEvents::FocusNext() {
  std::vector<InputField*> fields;
  const UiLayout layout;
  layout.Visit([&](const UiNode& node) {
    auto* field = dynamic_cast<InputField*>(node.handler);
    // A field counts only if a press at the centre of its visible part would reach it, which skips
    // covered ones. After the last field comes the first.
    if (field && layout.PressTarget(node.VisibleArea().Centre()) == field) fields.push_back(field);
  });
  if (fields.empty()) return;
  const auto present = std::ranges::find(fields, focused_.Get());
  (present == fields.end() || present + 1 == fields.end() ? fields.front() : present[1])->Focus();
}

}  // namespace tevra::platform
