#include "driver/view.h"

#include <algorithm>

#include "platform/ui.h"
#include "platform/ui/ui_layout.h"

namespace tevra {
namespace {

// Opacities: below the first a thing is not seen; from the second it spoils the view of the field; from the
// third it hides what is behind it.
constexpr float kFaintest = 0.05f;
constexpr float kObscuring = 0.5f;
constexpr float kHiding = 0.85f;
// A text smaller than this share of a control's largest is small print, and no part of its label.
constexpr float kSmallPrint = 0.6f;

Area FromTopLeft(const Area& area) {
  return {{area.min.x, ScreenSize().y - area.max.y}, {area.max.x, ScreenSize().y - area.min.y}};
}

template <class T>
T* PartOf(const UiNode& node) {
  for (UiPart* part : node.parts) {
    if (T* found = dynamic_cast<T*>(part)) return found;
  }
  return nullptr;
}

/// How well a widget covers its rectangle. Only plain shapes and pictures that are cropped to fill count,
/// since other pictures are mostly clear.
float Opacity(const UiNode& node) {
  const Image* image = PartOf<Image>(node);
  if (!image || image->fill_amount < 1) return 0;
  if (image->fit != (image->texture ? Image::Fit::Cover : Image::Fit::Stretch)) return 0;
  return node.appearance.tint.a * std::min(image->color.a, image->gradient.value_or(image->color).a);
}

Text* VisibleText(const UiNode& node) {
  Text* text = PartOf<Text>(node);
  return text && !text->text.empty() && text->color.a * node.appearance.tint.a >= kFaintest ? text : nullptr;
}

void GatherTexts(const UiNode& node, std::vector<Text*>& texts) {
  if (Text* text = VisibleText(node)) texts.push_back(text);
  for (const UiNode& child : node.children) {
    if (!child.handler) GatherTexts(child, texts);
  }
}

std::string LabelOf(const UiNode& node) {
  std::string label = node.handler->Label();
  if (!label.empty() || node.scroll) return label;
  std::vector<Text*> texts;
  GatherTexts(node, texts);
  for (Text* text : texts) {
    if (text->size < kSmallPrint * std::ranges::max(texts, {}, &Text::size)->size) continue;
    label += (label.empty() ? "" : " ") + text->PlainText();
  }
  return label;
}

size_t CountDescendants(const UiNode& node) {
  size_t count = node.children.size();
  for (const UiNode& child : node.children) count += CountDescendants(child);
  return count;
}

class Onlooker {
 public:
  Onlooker() {
    layout_.Visit([this](const UiNode& node) {
      if (Opacity(node) >= kHiding) covers_.emplace_back(nodes_.size(), node.VisibleArea());
      nodes_.push_back(&node);
    });
  }

  View Look() const {
    View view{.scene = Service<Scenes>().ActiveName()};
    for (size_t i = 0; i < nodes_.size(); ++i) {
      LookAtText(i, view);
      LookAtControl(i, view);
    }
    return view;
  }

 private:
  bool IsCoveredAfter(size_t index, Vec2 pixel) const {
    return std::ranges::any_of(
        covers_, [&](const auto& cover) { return cover.first > index && cover.second.Contains(pixel); });
  }

  /// A line that is cut short by the edge of a panel ends there.
  Area Uncovered(size_t index, Area line) const {
    for (const auto& [place, cover] : covers_) {
      if (place <= index || line.Within(cover).IsEmpty()) continue;
      if (cover.min.x > line.Centre().x) line.max.x = cover.min.x;
      if (cover.max.x < line.Centre().x) line.min.x = cover.max.x;
    }
    return line;
  }

  void LookAtText(size_t index, View& view) const {
    const UiNode& node = *nodes_[index];
    Text* text = VisibleText(node);
    if (!text) return;
    const Area area = node.transform.Bounds(text->InkArea(node.size)).Within(node.clip);
    if (area.IsEmpty() || IsCoveredAfter(index, area.Centre())) return;
    view.texts.push_back({text->PlainText(), FromTopLeft(Uncovered(index, area)),
                          text->FittedSize(node.size) * glm::length(node.transform.axes[1])});
  }

  bool IsReached(const UiNode& node, Vec2 pixel) const {
    if (!Service<UiEvents>().enabled || !node.appearance.interactable) return false;
    return node.scroll ? std::ranges::count(layout_.HitTest(pixel), &node) > 0
                       : layout_.PressTarget(pixel) == node.handler;
  }

  void LookAtControl(size_t index, View& view) const {
    const UiNode& node = *nodes_[index];
    const Area area = node.VisibleArea();
    if (!node.handler || node.appearance.tint.a < kFaintest || area.IsEmpty()) return;
    const bool reached = IsReached(node, area.Centre());
    if (!reached && IsCoveredAfter(index + CountDescendants(node), area.Centre())) return;
    const Button* button = PartOf<Button>(node);
    view.controls.push_back({node.object->name, LabelOf(node), std::string(node.handler->Kind()),
                             FromTopLeft(area), reached, button && button->IsSelected()});
  }

  UiLayout layout_;
  std::vector<const UiNode*> nodes_;
  /// Each with its place among the nodes.
  std::vector<std::pair<size_t, Area>> covers_;
};

}  // namespace

View LookAtScreen() { return Onlooker().Look(); }

PanelCover::PanelCover() {
  UiLayout().Visit([this](const UiNode& node) {
    if (Opacity(node) >= kObscuring) panels_.push_back(FromTopLeft(node.VisibleArea()));
  });
}

bool PanelCover::Covers(Vec2 pixel) const {
  return std::ranges::any_of(panels_, [pixel](const Area& panel) { return panel.Contains(pixel); });
}

}  // namespace tevra
