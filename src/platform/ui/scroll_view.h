#pragma once

#include "platform/ui/pointer_handler.h"

namespace tevra::platform {

/// A window on a larger child, moved by drag and wheel. It glides on after a flick.
class ScrollView : public PointerHandler {
 public:
  /// Hung from the top (or the left) of this widget and sized by what is in it.
  Ref<Object> content;
  bool horizontal = false;
  /// Clear for no scroll bar.
  Color bar_color{1, 1, 1, 0.3f};

  /// Units from the top or left. It is kept within the content, so a huge value stays at the end.
  float position = 0;
  /// How far it can scroll.
  float Range();
  /// 0 at the top or left, 1 at the other end.
  float Share();
  void SetShare(float share);
  /// Brings a widget of the content as near to the middle as it goes.
  void ScrollTo(Object& item);
  /// The user has moved it.
  std::function<void()> on_scrolled;

  void Present(Appearance& appearance) override;
  void PaintOver(UiMesh& mesh, Vec2 size) override;
  void OnPointerDown(const PointerEvent& /*event*/) override { velocity_ = 0; }
  bool TakesDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;
  std::string_view Kind() const override { return "scroll"; }

 private:
  friend class UiLayout;
  /// For the layout: how far the content is to be moved, now that its size is known.
  Vec2 ContentShift(Vec2 window, Vec2 content_size);
  void Update() override;
  void Move(float units);

  float range_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace tevra::platform
