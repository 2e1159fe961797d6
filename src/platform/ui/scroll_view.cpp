/*
 * Keeps a scroll position in canvas units and changes it by drags, wheel notches and a glide that
 * dies away. The layout calls ContentShift, which records in range_ how far the content overhangs,
 * and the other methods clamp to that. What the user does goes through Move, which reports it with
 * on_scrolled; SetShare and ScrollTo write position themselves and report nothing.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_mesh.h"

namespace tevra::platform {
namespace {

constexpr float kUnitsPerNotch = 72;
// How quickly, per second, a glide dies away, and a drag forgets its earlier speed.
constexpr float kFriction = 4;
constexpr float kForgetting = 20;
constexpr float kRestingSpeed = 8;
constexpr float kBarWidth = 4;
constexpr float kShortestBar = 32;

}  // namespace

float ScrollView::Range() {
  const UiLayout layout(UiLayout::Scope::AlsoFadedOut);
  return range_;
}

// Range() has to come first, since it brings range_ up to date for the division. Content that fits
// gives 0 and is never divided by.
float ScrollView::Share() { return Range() > 0 ? Clamp01(position / range_) : 0; }

void ScrollView::SetShare(float share) {
  position = Clamp01(share) * Range();
  velocity_ = 0;
}

void ScrollView::ScrollTo(Object& item) {
  const Vec2 apart =
      (Rect::Of(item).ScreenArea().Centre() - Rect::Of(object()).ScreenArea().Centre()) / CanvasScale();
  // Position is clamped before the step is added, or a huge value would swallow it: with a range
  // of 500, a step of -100 must end at 400. Screen y grows upward and position downward, hence the
  // minus.
  position = glm::clamp(glm::clamp(position, 0.0f, range_) + (horizontal ? apart.x : -apart.y), 0.0f, range_);
  velocity_ = 0;
}

void ScrollView::Present(Appearance& appearance) { appearance.clips = true; }

Vec2 ScrollView::ContentShift(Vec2 window, Vec2 content_size) {
  range_ = std::max((content_size - window)[horizontal ? 0 : 1], 0.0f);
  // Only the shown value is clamped. Position stays as written, so one set past the end still
  // holds the end when the content grows.
  const float shown = glm::clamp(position, 0.0f, range_);
  return horizontal ? Vec2(-shown, 0) : Vec2(0, shown);
}

void ScrollView::PaintOver(UiMesh& mesh, Vec2 size) {
  if (range_ < 1 || bar_color.a <= 0) return;
  const float window = horizontal ? size.x : size.y;
  // A window of 400 with 400 more to scroll gets a bar of 200. The start is a share of window -
  // length, so even a bar held at the shortest length ends flush.
  const float length = std::max(window * window / (window + range_), kShortestBar);
  const float start = (window - length) * Clamp01(position / range_);
  const Area bar = mesh.Snapped(
      horizontal ? Area{{start, 0}, {start + length, kBarWidth}}
                 : Area{{size.x - kBarWidth, size.y - start - length}, {size.x, size.y - start}});
  const Vec4 color = Premultiplied(bar_color);
  mesh.AddPolygon(std::array<UiPoint, 4>{{{bar.min, color},
                                          {{bar.max.x, bar.min.y}, color},
                                          {bar.max, color},
                                          {{bar.min.x, bar.max.y}, color}}});
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  return range_ > 0 && horizontal == (std::abs(direction.x) > std::abs(direction.y));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float units = (horizontal ? -event.delta.x : event.delta.y) / CanvasScale();
  dragging_ = true;
  // Each drag adds to a sum that Update lets decay at the same rate, so it settles near the drag's
  // speed: 10 units a frame at 60 frames a second swings between about 506 and 706, around 600.
  // Add before Move, which clears the speed at an end.
  velocity_ += units * kForgetting;
  Move(units);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

bool ScrollView::OnWheel(Vec2 notches) {
  velocity_ = 0;
  Move((notches.x - notches.y) * kUnitsPerNotch);
  return range_ > 0;
}

void ScrollView::Update() {
  if (velocity_ == 0) return;
  // A drag also ends here once the pointer is no longer held, so the glide does not depend on
  // OnEndDrag. During a drag only the speed decays, since OnDrag has already moved the content.
  dragging_ &= Service<Input>().Held();
  if (!dragging_) Move(velocity_ * RealDeltaTime());
  velocity_ *= std::exp(-(dragging_ ? kForgetting : kFriction) * RealDeltaTime());
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
}

void ScrollView::Move(float units) {
  const float before = glm::clamp(position, 0.0f, range_);
  position = glm::clamp(before + units, 0.0f, range_);
  if (position == before) {
    velocity_ = 0;
  } else if (on_scrolled) {
    on_scrolled();
  }
}

}  // namespace tevra::platform
