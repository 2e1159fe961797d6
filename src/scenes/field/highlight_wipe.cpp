#include "field/cutscenes/highlight.h"
#include "frame/kit.h"
#include "scenes/field/cut_scenes.h"

namespace tevra {
namespace {

constexpr int kSortOrder = 90;
/// For each half of the way.
constexpr float kHalfSeconds = 0.42f;
/// In screen widths: how far the blades overhang the screen, and where they wait out of sight.
constexpr float kOverhang = 0.12f;
constexpr float kEdgeWidth = 0.05f;
constexpr float kAside = 1.45f;

/// From -1 on the left, through 0 where it covers the screen, to 1 on the right. It lingers in the middle.
Routine Sweep(Ref<Object> blades, float from, float to) {
  blades->SetActive(true);
  const auto slide = [=](float share) {
    const float way = Lerp(from, to, share);
    Rect::Of(*blades).offset.x = way * way * way * kAside * CanvasSize().x;
  };
  co_await Tween((to - from) * kHalfSeconds, slide);
  blades->SetActive(to < 1);
}

Widget<Image> AddBlade(Object& parent, Color color, float overhang) {
  auto blade = AddShape(parent, color).Span({-overhang, 0}, {1 + overhang, 1});
  blade->slant = Theme::kSlant;
  return blade;
}

}  // namespace

void BuildHighlightWipe() {
  Object& canvas = AddCanvas("Highlight", kSortOrder);
  const Ref<Object> blades = AddNode(canvas, "Blades").Hidden();
  AddBlade(*blades, Theme::kGold, kOverhang + 2 * kEdgeWidth);
  AddBlade(*blades, Theme::kLightGold, kOverhang + kEdgeWidth / 2);
  AddBlade(*blades, Theme::kRaisedDeep, kOverhang)->gradient = Theme::kNight;
  AddPicture(*blades, "UI/Logo").At(kCentre).Size(620, 320);

  auto& animator = canvas.Add<UiAnimator>();
  animator.clips[std::string(AnimatorTriggers::HIGHLIGHT)] = [=] { return Sweep(blades, -1, 1); };
  animator.clips[std::string(AnimatorTriggers::STARTTOHALF)] = [=] { return Sweep(blades, -1, 0); };
  animator.clips[std::string(AnimatorTriggers::HALFTOEND)] = [=] { return Sweep(blades, 0, 1); };
  canvas.Add<HightLightScript>()._myAnimator = animator;
}

}  // namespace tevra
