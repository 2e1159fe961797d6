/*
 * Each query builds a UiLayout before it reads the size or transform, which the layout writes;
 * reading first would answer from the layout before.
 */
#include "platform/ui/rect.h"

#include "platform/ui/ui_layout.h"

namespace tevra::platform {

Rect& Rect::Of(Object& object) {
  const Ref<Rect> found = object.Get<Rect>();
  return found ? *found : object.Add<Rect>();
}

Vec2 Rect::LaidOutSize() {
  const UiLayout layout(UiLayout::Scope::AlsoFadedOut);
  return laid_out_size_;
}

Area Rect::ScreenArea() {
  const UiLayout layout(UiLayout::Scope::AlsoFadedOut);
  return transform_.Bounds({{}, laid_out_size_});
}

Vec2 Rect::ToLocal(Vec2 pixel) {
  const UiLayout layout(UiLayout::Scope::AlsoFadedOut);
  return transform_.ToLocal(pixel);
}

}  // namespace tevra::platform
