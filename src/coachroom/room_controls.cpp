#include "coachroom/room_controller.h"
#include "coachroom/room_player.h"
#include "coachroom/video_files.h"

namespace tevra {
namespace {

constexpr double kShrinkDelay = 0.2;

VideoPlayer& Movie() { return *VideoCOntrol::instance->movie; }

}  // namespace

void VCVideoManager::OnPlayButtonClick() {
  Movie().Play();
  ShowPlaying(true);
}

void VCVideoManager::OnPauseButtonClick() {
  Movie().Pause();
  ShowPlaying(false);
}

void VCVideoManager::ShowPlaying(bool playing) {
  playButton->SetActive(!playing);
  pauseButton->SetActive(playing);
}

void VCVideoManager::onReplay() {
  Movie().SetTime(0);
  OnPlayButtonClick();
}

void VCVideoManager::onClickRewind() { StepBy(-kVideoStepSeconds); }

void VCVideoManager::onClickForward() { StepBy(kVideoStepSeconds); }

void VCVideoManager::StepBy(double seconds) {
  Movie().SetTime(Movie().Time() + seconds);
  animText->text = fmt::format("{:+.0f}", seconds);
  forwardAnimator->SetTrigger("onClick");
}

void VCVideoManager::volumeControl() {
  const bool on = Movie().volume == 0;
  muteImage->object().SetActive(!on);
  volumeImage->object().SetActive(on);
  onValueChanged(on ? 1 : 0);
}

void VCVideoManager::onValueChanged(float newval) {
  volumeSlider->value = Clamp01(newval);
  Movie().volume = volumeSlider->value;
}

void VCVideoManager::progressScaleUp() { progressHideAnimator->SetTrigger("scale"); }

void VCVideoManager::progressScaleDown() { Start(ShrinkProgressBar()); }

Routine VCVideoManager::ShrinkProgressBar() {
  co_await Seconds(kShrinkDelay);
  progressHideAnimator->SetTrigger("scaledown");
}

Routine VCVideoManager::wait() { co_await Seconds(1); }

}  // namespace tevra
