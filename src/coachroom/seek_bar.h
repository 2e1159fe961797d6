#pragma once

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/video/video_player.h"

namespace tevra {

/// Shows how far the room's video has played. A press or a drag on it seeks.
class VideoProgressBar : public PointerHandler {
 public:
  /// Empties the bar.
  void prog() { Show(0); }
  void TrySkip(const PointerEvent& event);
  /// `pct` runs from 0 to 1.
  void SkipToPercent(float pct);
  /// Ask once a frame. True when this frame's press closely follows another.
  bool DoubleClick();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool TakesDrag(Vec2 /*direction*/) const override { return true; }
  void OnDrag(const PointerEvent& event) override { TrySkip(event); }
  std::string_view Kind() const override { return "slider"; }

  Ref<VideoPlayer> videoPlayer;
  /// The fill, which is thinner than the widget that takes the presses.
  Ref<Image> progress;
  Ref<Rect> knob;
  Ref<Text> clock;
  /// Lights up once the video has ended.
  Ref<Button> replay;

 private:
  void OnStart() override;
  void Update() override;
  void Show(float share);

  int clicks_ = 0;
  double first_click_at_ = 0;
  double clickdelay = 0;
};

}  // namespace tevra
