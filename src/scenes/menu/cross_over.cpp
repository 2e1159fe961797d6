// The wipe that covers a change of screen, like the one between two shots of a broadcast.
#include "frontend/ui_manager.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

constexpr float kWipeSeconds = 0.3f;
// The sheet is this much wider than the screen, so that its leaning edges start and end out of sight.
constexpr float kOverhang = 520;

/// At -1 the sheet waits on the right, at 0 it covers the screen, and at 1 it has left.
void Position(Rect& sheet, float place) {
  sheet.offset.x = -place * (CanvasSize().x + kOverhang);
  sheet.object().SetActive(std::abs(place) < 1);
}

Routine Wipe(Ref<Rect> sheet, float from, float to) {
  const auto move = [&](float share) { Position(*sheet, Lerp(from, to, SmoothStep(share))); };
  co_await Tween(kWipeSeconds, move, TweenClock::Game);
}

Widget<Rect> AddSheet(Object& canvas) {
  const auto sheet = AddNode(canvas, "Sheet").Size(kOverhang, 0).Hidden();
  const auto add_edge = [&sheet](Vec2 side) {
    AddStrip(sheet, Theme::kLightGold).At(side).Span({side.x, 0}, {side.x, 1}).Size(kOverhang, 4);
  };
  add_edge(kMiddleLeft);
  add_edge(kMiddleRight);
  AddStrip(sheet, Theme::kPanel.WithAlpha(1)).Size(-96, 4);
  AddPicture(sheet, "UI/Logo").At(kCentre).Size(576, 180);
  return sheet;
}

}  // namespace

void BuildCrossOver(const MenuParts& menu) {
  const Ref<Rect> sheet = AddSheet(AddCanvas("CrossOver", kCrossOverOrder));
  UiAnimator& animator = *menu.canvas.Get<UiAnimator>();
  // A menu that asks for a screen as it opens starts covered, and so does a second request under way.
  animator.clips["Hide"] = [sheet, built_in = Engine::Current().clock().frame] {
    const bool covered = Engine::Current().clock().frame <= built_in + 2 || sheet->object().IsActive();
    return Wipe(sheet, covered ? 0 : -1, 0);
  };
  animator.clips["Show"] = [sheet] { return Wipe(sheet, 0, 1); };
}

}  // namespace tevra
