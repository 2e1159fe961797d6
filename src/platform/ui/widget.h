#pragma once

#include <concepts>

#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/motion.h"
#include "platform/ui/text.h"

namespace tevra::platform {

/// A widget under construction: its main component, and setters that chain.
///
///   auto panel = AddPanel(screen, "Pause").At(kCentre).Size(520, 0).Column(16).Pad(32);
///   title = AddHeading(panel, "Paused").Align(kCentre);
///
/// It converts to its Object and to a Ref, and `->` reaches the component.
template <class T>
class Widget {
 public:
  explicit Widget(T& component) : component_(component) {}

  T* operator->() const { return &*component_; }
  T& operator*() const { return *component_; }
  Object& object() const { return component_->object(); }
  Rect& rect() const { return Rect::Of(object()); }
  operator Object&() const { return object(); }
  operator Ref<Object>() const { return object(); }
  template <class Base>
  requires std::derived_from<T, Base>
  operator Ref<Base>() const { return component_.Get(); }

  // Its place in a parent that is no layout group.
  /// Pins that point of the widget to the same point of the parent.
  Widget At(Vec2 anchor, Vec2 offset = {}) const { return At(anchor, anchor, offset); }
  Widget At(Vec2 anchor, Vec2 pivot, Vec2 offset) const {
    rect().pivot = pivot;
    return Span(anchor, anchor).Offset(offset.x, offset.y);
  }
  /// Between two points of the parent, given as shares of its size.
  Widget Span(Vec2 min, Vec2 max) const { return Set(rect().anchor_min, min).Set(rect().anchor_max, max); }
  /// Keeps clear of the edges that it spans.
  Widget Inset(float all) const { return Inset(all, all, all, all); }
  Widget Inset(float left, float top, float right, float bottom) const {
    const Insets insets{left, top, right, bottom};
    return Set(rect().size, -insets.Total()).Set(rect().offset, insets.Low() - insets.Total() * rect().pivot);
  }
  /// Along one whole edge of the parent.
  Widget DockTop(float height) const { return At(kTop).Span({0, 1}, {1, 1}).Height(height); }
  Widget DockBottom(float height) const { return At(kBottom).Span({0, 0}, {1, 0}).Height(height); }
  Widget DockLeft(float width) const { return At(kMiddleLeft).Span({0, 0}, {0, 1}).Width(width); }
  Widget DockRight(float width) const { return At(kMiddleRight).Span({1, 0}, {1, 1}).Width(width); }
  Widget Offset(float x, float y) const { return Set(rect().offset, Vec2(x, y)); }

  // Its size. 0 is the size of its content, or across a layout group, the group's.
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget Width(float width) const { return Set(rect().size.x, width); }
  Widget Height(float height) const { return Set(rect().size.y, height); }
  Widget MinSize(float width, float height) const { return Set(rect().min_size, Vec2(width, height)); }
  Widget MaxSize(float width, float height) const { return Set(rect().max_size, Vec2(width, height)); }
  Widget Aspect(float width_over_height) const { return Set(rect().aspect, width_over_height); }
  Widget Grow(float share = 1) const { return Set(rect().grow, share); }
  /// Keeps to its anchors inside a layout group.
  Widget Floating() const { return Set(rect().floating, true); }

  // How it places its children.
  Widget Row(float gap = 0) const { return Group(LayoutGroup::Kind::Row, gap).Align(kMiddleLeft); }
  Widget Column(float gap = 0) const { return Group(LayoutGroup::Kind::Column, gap).Align(kTop); }
  Widget Grid(int columns, float gap = 0) const {
    return Group(LayoutGroup::Kind::Grid, gap).Set(group().columns, columns).Align(kTop);
  }
  Widget Pad(float all) const { return Pad(all, all); }
  Widget Pad(float x, float y) const { return Pad(x, y, x, y); }
  Widget Pad(float left, float top, float right, float bottom) const {
    return Set(group().padding, Insets{left, top, right, bottom});
  }
  /// The children keep the size of their content instead of filling the group crosswise.
  Widget Hug() const { return Set(group().stretch, false); }
  /// Aligns a text in its rectangle, or the children in a group.
  Widget Align(Vec2 where) const {
    if constexpr (std::derived_from<T, Text>) {
      return Set(component_->align, where);
    } else {
      return Set(group().align, where);
    }
  }

  // Its looks.
  Widget Tint(Color color) const { return Set(object().template Get<Graphic>()->color, color); }
  Widget FontSize(float size) const { return Set(object().template GetBelow<Text>()->size, size); }
  Widget Wrap() const { return Set(component_->wrap, true); }
  /// Fades and slides in from that offset whenever it is shown.
  Widget SlideIn(Vec2 from, float delay = 0) const {
    return Set(Part<Entrance>().from, from).Set(Part<Entrance>().delay, delay);
  }
  Widget PopIn(float from_scale = 0.9f) const { return Set(Part<Entrance>().from_scale, from_scale); }
  Widget Clip() const { return Part<ClipChildren>(), *this; }

  Widget Named(std::string name) const { return Set(object().name, std::move(name)); }
  Widget Hidden() const { return object().SetActive(false), *this; }

  /// The object's component of that type, added if it has none.
  template <class Other>
  Other& Part() const {
    const Ref<Other> found = object().template Get<Other>();
    return found ? *found : object().template Add<Other>();
  }

 private:
  template <class Field>
  Widget Set(Field& field, Field value) const {
    field = std::move(value);
    return *this;
  }
  LayoutGroup& group() const { return Part<LayoutGroup>(); }
  Widget Group(LayoutGroup::Kind kind, float gap) const {
    return Set(group().kind, kind).Set(group().gap, gap);
  }

  Ref<T> component_;
};

/// The setters for an object that already exists, such as the root of a template.
inline Widget<Rect> Edit(Object& object) { return Widget(Rect::Of(object)); }

/// An invisible widget that fills its parent.
inline Widget<Rect> AddNode(Object& parent, std::string name = "Node") {
  return Edit(parent.CreateChild(std::move(name)));
}

/// A new child with that component.
template <class T>
Widget<T> AddWidget(Object& parent, std::string name) {
  return Widget(AddNode(parent, std::move(name)).object().template Add<T>());
}

inline Widget<Canvas> AddCanvas(std::string name, int sort_order = 0) {
  return Widget(Object::Create(std::move(name)).Add<Canvas>(sort_order));
}

}  // namespace tevra::platform
