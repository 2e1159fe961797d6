#pragma once

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/video/video_player.h"

namespace tevra {

/// A trial of the video player: fetches one video, and plays it with steps, double speed and a position
/// slider.
class VideoPlayPauseControl : public PointerHandler {
 public:
  void OnDownload();
  void OnClickAlready();
  /// Pauses the video if it plays, and otherwise plays it.
  void OnPlay();
  void OnRewind();
  void Forward();
  /// Switches between normal and double speed.
  void OnSpeedUp();
  void Slider_value_Changed(float /*newValue*/) {}
  static float GetTotalTime(const VideoPlayer& vp);
  void OnPointerDown(const PointerEvent& event) override;

  /// The video's surface.
  Ref<Image> img;
  /// The user holds the position slider.
  bool isPlayerControl = false;
  Ref<Button> play_pause, PlayButton;
  Ref<Text> downloadingText;
  Ref<Slider> downloadingSlider;
  Ref<Button> AlreadyDownloaded, CheckNetwork;
  Ref<VideoPlayer> movie;
  /// Shows the playing position. It does not seek.
  Ref<Slider> slider;
  /// In percent.
  float progressDOwnload = 0;

 private:
  void OnStart() override { movie = object().Get<VideoPlayer>(); }
  void Update() override;
  Routine testVideoDownload();
  void PlayWithControls();
  void OfferRetry(const std::string& reason);

  RoutineHandle download_;
};

/// Sits on the position slider, and keeps the player from moving it under the user's finger.
class SliderScript : public Component {
 public:
  void OnPointerDown();
  void OnPointerUp() { vppc->isPlayerControl = false; }
  void OnValueChanged(float /*value*/) {}

  Ref<VideoPlayPauseControl> vppc;
  Ref<Slider> slider;

 private:
  void OnCreate() override;
};

}  // namespace tevra
