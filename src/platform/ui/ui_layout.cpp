/*
 * Turns the live canvases into trees of UiNode that say where each gathered widget lies on the
 * screen. The constructor gathers parts and looks first, then has ArrangeChildren size the tree,
 * and last lets Project combine each node with its parent from the root down; each step needs what
 * the one before it left. Hit tests and visits then only read the finished trees, whose nodes
 * point at scene objects without owning them.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace tevra::platform {
namespace {

bool IsDoomedInScene(Ref<Object> object) {
  return object && (object->IsDoomed() || IsDoomedInScene(object->Parent()));
}

template <class T>
void KeepFirst(T*& kept, UiPart* part) {
  if (!kept) kept = dynamic_cast<T*>(part);
}

UiNode Gather(Object& object, UiLayout::Scope scope) {
  UiNode node{.object = &object};
  for (const Ref<Component>& component : object.Components()) {
    auto* part = dynamic_cast<UiPart*>(component.Get());
    if (!part || !part->IsEnabled()) continue;
    node.parts.push_back(part);
    KeepFirst(node.rect, part);
    KeepFirst(node.group, part);
    KeepFirst(node.handler, part);
    KeepFirst(node.scroll, part);
    // Parts run in component order on one shared Appearance, so a later one sees and can override
    // what earlier ones set.
    part->Present(node.appearance);
  }
  if (node.handler && !node.handler->interactable) node.appearance.interactable = false;
  // The children inherit this tint, so none of them could show. They are still gathered if the
  // widget takes the pointer.
  if (scope == UiLayout::Scope::Shown && node.appearance.tint.a <= 0 && !node.appearance.takes_pointer)
    return node;
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    if (child.IsActive() && !child.IsDoomed() && !child.Get<Canvas>())
      node.children.push_back(Gather(child, scope));
  }
  return node;
}

// A widget that is turned out of the screen's plane is seen as if from far away: edge-on at a quarter turn,
// and from behind after that.
glm::mat2 OwnAxes(const UiNode& node) {
  const Pose& pose = node.object->LocalPose();
  const Vec2 scale = Vec2(pose.scale) * node.appearance.scale;
  const float turn = glm::radians(node.appearance.turn);
  const glm::mat2 spin{{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}};
  return spin * glm::mat2(Vec2(pose.rotation * kRight) * scale.x, Vec2(pose.rotation * kUp) * scale.y);
}

// Children are tried last to first, since later ones are drawn on top, and any_of stops at the
// first hit. A node is pushed after its child, which puts the innermost first in the chain.
bool Hit(const UiNode& node, Vec2 pixel, std::vector<const UiNode*>& chain) {
  if (!node.appearance.takes_pointer || !node.clip.Contains(pixel)) return false;
  const bool hit = std::any_of(node.children.rbegin(), node.children.rend(),
                               [&](const UiNode& child) { return Hit(child, pixel, chain); }) ||
                   (std::ranges::any_of(node.parts, &UiPart::BlocksPointer) &&
                    Area{{}, node.size}.Contains(node.transform.ToLocal(pixel)));
  if (hit) chain.push_back(&node);
  return hit;
}

void VisitTree(const UiNode& node, const std::function<void(const UiNode&)>& visit) {
  visit(node);
  for (const UiNode& child : node.children) VisitTree(child, visit);
}

}  // namespace

const Rect& UiNode::Placement() const {
  static const Rect* const filling = new Rect;  // Never freed, so that it outlasts the table of handles.
  return rect ? *rect : *filling;
}

UiLayout::UiLayout(Scope scope) {
  std::vector<Canvas*> shown = Canvas::All();
  std::erase_if(shown, [](Canvas* canvas) { return IsDoomedInScene(canvas->object()); });
  std::ranges::stable_sort(shown, {}, &Canvas::sort_order);
  const UiNode screen{.transform = {glm::mat2(CanvasScale()), {}}};
  for (Canvas* canvas : shown) {
    UiNode& root = canvases_.emplace_back(Gather(canvas->object(), scope));
    root.size = CanvasSize();
    ArrangeChildren(root);
    Project(root, screen, {{}, ScreenSize()});
  }
}

void UiLayout::Project(UiNode& node, const UiNode& parent, Area clip) {
  Appearance& look = node.appearance;
  look.tint = look.tint * parent.appearance.tint;
  look.interactable &= parent.appearance.interactable;
  if (parent.scroll && parent.scroll->content == node.object) {
    look.shift += parent.scroll->ContentShift(parent.size, node.size);
  }
  // The pivot stays in place while the axes change. With size (100, 40), a central pivot and
  // double scale, the pivot is (50, 20) and axes * pivot is (100, 40), so the corner moves by
  // (-50, -20).
  const Vec2 pivot = node.Placement().pivot * node.size;
  const glm::mat2 axes = OwnAxes(node);
  node.transform = {parent.transform.axes * axes,
                    parent.transform.ToScreen(node.corner + look.shift + pivot - axes * pivot)};
  node.clip = clip;
  // Building a layout thus writes to the Rects; those that Scope::Shown leaves out keep their
  // previous values.
  if (node.rect) {
    node.rect->laid_out_size_ = node.size;
    node.rect->transform_ = node.transform;
  }
  // VisibleArea needs the transform and clip set above. It is a bounding box, so a turned widget
  // clips to the upright box around it.
  for (UiNode& child : node.children) Project(child, node, look.clips ? node.VisibleArea() : clip);
}

std::vector<const UiNode*> UiLayout::HitTest(Vec2 pixel) const {
  std::vector<const UiNode*> chain;
  for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend() && chain.empty(); ++canvas) {
    Hit(*canvas, pixel, chain);
  }
  return chain;
}

const PointerHandler* UiLayout::PressTarget(Vec2 pixel) const {
  for (const UiNode* node : HitTest(pixel)) {
    // The innermost handler decides alone: one that is not interactable swallows the press instead
    // of passing it to an ancestor.
    if (node->handler) return node->appearance.interactable ? node->handler : nullptr;
  }
  return nullptr;
}

void UiLayout::Visit(const std::function<void(const UiNode&)>& visit) const {
  for (const UiNode& canvas : canvases_) VisitTree(canvas, visit);
}

}  // namespace tevra::platform
