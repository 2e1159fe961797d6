#include "coachroom/seek_bar.h"

#include "coachroom/lesson_notes.h"
#include "coachroom/room_controller.h"

namespace tevra {
namespace {

constexpr double kForgetClicksAfter = 1;

}  // namespace

void VideoProgressBar::OnStart() {
  VCVideoManager::instance->setProg.Subscribe(*this, [this] { prog(); });
}

void VideoProgressBar::Update() {
  const int frames = videoPlayer->FrameCount();
  if (frames > 0) Show(static_cast<float>(videoPlayer->Frame()) / static_cast<float>(frames));
}

void VideoProgressBar::Show(float share) {
  progress->fill_amount = share;
  knob->anchor_min.x = knob->anchor_max.x = share;
  clock->text = RunningTime(videoPlayer->Time()) + " / " + RunningTime(videoPlayer->Length());
  replay->SetSelected(share >= 1);
}

void VideoProgressBar::OnPointerDown(const PointerEvent& event) {
  VCVideoManager::instance->progressScaleUp();
  TrySkip(event);
}

void VideoProgressBar::OnPointerUp(const PointerEvent& /*event*/) {
  VCVideoManager::instance->progressScaleDown();
}

void VideoProgressBar::TrySkip(const PointerEvent& event) {
  const Area bar = Rect::Of(progress->object()).ScreenArea();
  if (!bar.IsEmpty()) SkipToPercent(Clamp01((event.position.x - bar.min.x) / bar.Size().x));
}

void VideoProgressBar::SkipToPercent(float pct) {
  videoPlayer->SetFrame(static_cast<int>(static_cast<float>(videoPlayer->FrameCount()) * pct));
}

bool VideoProgressBar::DoubleClick() {
  if (Service<Input>().Pressed() && ++clicks_ == 1) first_click_at_ = GameTime();
  const double waited = GameTime() - first_click_at_;
  const bool doubled = clicks_ == 2 && waited < clickdelay;
  if (doubled || clicks_ > 2 || waited > kForgetClicksAfter) clicks_ = 0;
  return doubled;
}

}  // namespace tevra
