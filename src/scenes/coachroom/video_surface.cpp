/*
 * Builds the pieces of a video view that several scenes share: the picture, a pause button and a
 * sign that flashes. The picture shows the player's own texture and the icon asks the player for
 * its state, so neither has to be told when playback changes.
 */
#include "scenes/coachroom/parts.h"

namespace tevra {
namespace {

class PlayStateIcon : public UiPart {
 public:
  void Present(Appearance& /*appearance*/) override {
    object().Get<Image>()->SetPicture(player->IsPlaying() ? "UI/Icons/pause" : "UI/Icons/play");
  }

  Ref<VideoPlayer> player;
};

}  // namespace

Widget<Image> AddVideoSurface(Object& parent, const VideoPlayer& player, float room_below) {
  // A touch-sized button with a gap on either side of it.
  constexpr float kSide = Theme::kTouchSize + 2 * Theme::kGap;
  const Widget<Image> surface = AddPicture(parent).Named("Video");
  // Bound once, since the player keeps the same texture and changes just the pixels in it.
  surface->texture = player.texture();
  surface->radius = Theme::kControlRadius;
  return surface.Inset(kSide, Theme::kGap, kSide, room_below);
}

Widget<Button> AddPauseButton(Object& parent, VideoPlayer& player, Action on_click) {
  const Widget<Button> button = AddIconButton(parent, "pause", std::move(on_click)).Named("PlayPause");
  button.object().FindBelow("Icon")->Add<PlayStateIcon>().player = player;
  return button;
}

Widget<Image> AddFlashingSign(Object& parent) {
  constexpr float kSize = 132;
  const Widget<Image> sign = AddShape(parent, Theme::kNight.WithAlpha(0.8f), INFINITY).Named("Sign");
  sign.Part<CanvasGroup>().alpha = 0;
  return sign.At(kCentre).Size(kSize, kSize);
}

Routine Flash(Ref<Object> sign) {
  constexpr float kSeconds = 0.7f;
  constexpr float kGrowth = 0.3f;
  const auto show = [sign](float share) {
    // The cube holds the sign visible at first and fades it late: halfway through, alpha is still
    // 0.875. Meanwhile the sign grows to 1.3 times its size.
    sign->Get<CanvasGroup>()->alpha = 1 - share * share * share;
    sign->SetLocalScale(Vec3(1 + kGrowth * EaseOut(share)));
  };
  return Tween(kSeconds, show);
}

}  // namespace tevra
