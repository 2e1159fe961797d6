/*
 * Shows the chosen option and opens a list from which to pick another. A click adds a canvas that
 * holds a button for closing it and the list itself, which `build_list` fills. A row reports
 * through Choose, which closes the list before SetValue runs `on_changed`.
 */
#include "platform/ui/dropdown.h"

#include "platform/scene/scenes.h"
#include "platform/ui/widget.h"

namespace tevra::platform {
namespace {

constexpr int kPopupOrder = 30000;
constexpr float kMostRowsShown = 8.5f;
constexpr float kClearance = 6;

/// Hangs the list beneath the control, or stands it on top where there is more room there.
void PlaceList(Widget<Rect> list, const Area& control, float wanted_height) {
  // With a canvas 720 high, a control from 200 to 248 and 408 wanted, 188 is free below and 460
  // above, so the list goes on top.
  const float below = control.min.y - 2 * kClearance;
  const float above = CanvasSize().y - control.max.y - 2 * kClearance;
  if (below >= std::min(wanted_height, above)) {
    list.At(kBottomLeft, kTopLeft, control.min - Vec2(0, kClearance))
        .MaxSize(0, std::min(wanted_height, below));
  } else {
    list.At(kBottomLeft, {control.min.x, control.max.y + kClearance})
        .MaxSize(0, std::min(wanted_height, above));
  }
  list.Width(control.Size().x);
}

}  // namespace

std::string Dropdown::Chosen() const {
  return value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::SetValue(int index) {
  // The outer max comes last, so that with no options the limit of -1 still ends as 0.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (std::exchange(value, index) == index) return;
  // Runs a copy, because the callback may assign `on_changed` itself.
  if (const auto changed = on_changed) changed(index);
}

void Dropdown::Choose(int index) {
  Close();
  SetValue(index);
}

void Dropdown::Close() {
  // `popup_` is emptied first, so a Close that comes back during Destroy finds nothing to do.
  if (const Ref<Object> popup = std::exchange(popup_, {})) popup->Destroy();
}

Ref<Object> Dropdown::OpenRow(int index) const {
  return popup_ && rows && index >= 0 && index < rows->ChildCount() ? &rows->Child(index) : nullptr;
}

void Dropdown::Present(Appearance& appearance) {
  if (caption) caption->text = Chosen();
  Button::Present(appearance);
}

void Dropdown::OnClick(const PointerEvent& event) {
  Button::OnClick(event);
  if (options.empty() || !build_list || !IsLive()) return;
  // The area is in pixels, and PlaceList works in canvas units.
  const Area pixels = Rect::Of(object()).ScreenArea();
  popup_ = AddCanvas("DropdownList", kPopupOrder);
  const Widget<Button> outside = AddWidget<Button>(*popup_, "CloseList");
  outside->silent = true;
  outside->on_click = Calls(*this, &Dropdown::Close);
  const Widget<Rect> list = AddNode(*popup_, "List");
  PlaceList(list, {pixels.min / CanvasScale(), pixels.max / CanvasScale()}, kMostRowsShown * row_height);
  build_list(*this, list);
}

}  // namespace tevra::platform
