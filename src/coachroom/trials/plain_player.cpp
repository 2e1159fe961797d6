#include "coachroom/trials/plain_player.h"

#include "coachroom/video_files.h"
#include "platform/net/network.h"
#include "platform/storage/files.h"

namespace tevra {
namespace {

std::string TestFile() { return VideoFilePath("Video1"); }

std::string TestAddress() {
  return VideoAddress(Setting("player_test_url", "/Virtual%20Coach%20Videos/Cover%203%20Trick%20Update.mp4"));
}

}  // namespace

void VideoPlayPauseControl::Update() {
  if (!movie->Error().empty() && !movie->Source().empty()) {
    DeleteFile(TestFile());
    movie->SetSource("");
    OfferRetry("The video is damaged");
  }
  if (!movie->IsPlaying()) {
    const bool reachable = Service<Network>().IsReachable();
    // The notice has hidden the offer to play, so its end must bring back a way to start.
    if (reachable && CheckNetwork->object().IsActive()) PlayButton->object().SetActive(!movie->IsPrepared());
    CheckNetwork->object().SetActive(!reachable);
    if (!reachable) AlreadyDownloaded->object().SetActive(false);
  }
  if (!isPlayerControl && movie->IsPrepared()) {
    slider->value = static_cast<float>(movie->Time()) / GetTotalTime(*movie);
  }
}

float VideoPlayPauseControl::GetTotalTime(const VideoPlayer& vp) {
  return vp.IsPrepared() ? static_cast<float>(vp.FrameCount() / vp.FrameRate()) : 0;
}

void VideoPlayPauseControl::OnDownload() {
  if (!download_.IsRunning()) download_ = Start(testVideoDownload());
}

Routine VideoPlayPauseControl::testVideoDownload() {
  if (FileExists(TestFile())) {
    if (movie->IsPlaying()) co_return;
    AlreadyDownloaded->object().SetActive(true);
    PlayButton->object().SetActive(false);
    movie->SetSource(TestFile());
    co_return;
  }
  Transfer transfer(TestAddress());
  while (!transfer.IsDone()) {
    progressDOwnload = transfer.Progress() * 100;
    downloadingSlider->object().SetActive(true);
    downloadingSlider->value = transfer.Progress();
    downloadingText->text = fmt::format("{}%", static_cast<int>(progressDOwnload));
    co_await NextFrame();
  }
  downloadingSlider->object().SetActive(false);
  if (const std::string error = SaveDownload(transfer, TestFile()); !error.empty())
    co_return OfferRetry(error);
  movie->SetSource(TestFile());
  PlayWithControls();
}

void VideoPlayPauseControl::PlayWithControls() {
  movie->Play();
  downloadingText->text.clear();
  PlayButton->object().SetActive(false);
  img->object().SetActive(true);
  play_pause->object().SetActive(true);
  slider->object().SetActive(true);
}

void VideoPlayPauseControl::OfferRetry(const std::string& reason) {
  downloadingText->text = reason + "\n Retry";
  PlayButton->object().SetActive(true);
  play_pause->object().SetActive(false);
}

void VideoPlayPauseControl::OnClickAlready() {
  AlreadyDownloaded->object().SetActive(false);
  PlayWithControls();
}

void VideoPlayPauseControl::OnPlay() {
  PlayButton->object().SetActive(false);
  play_pause->object().SetActive(true);
  movie->IsPlaying() ? movie->Pause() : movie->Play();
}

void VideoPlayPauseControl::OnRewind() { movie->SetTime(movie->Time() - kVideoStepSeconds); }

void VideoPlayPauseControl::Forward() { movie->SetTime(movie->Time() + kVideoStepSeconds); }

void VideoPlayPauseControl::OnSpeedUp() {
  if (movie->speed == 1) {
    movie->speed = 2;
  } else if (movie->speed == 2) {
    movie->speed = 1;
  }
}

void VideoPlayPauseControl::OnPointerDown(const PointerEvent& /*event*/) { LogInfo("The video was pressed"); }

void SliderScript::OnCreate() {
  slider = object().Get<Slider>();
  slider->on_press = Calls(*this, &SliderScript::OnPointerDown);
  slider->on_release = Calls(*this, &SliderScript::OnPointerUp);
}

void SliderScript::OnPointerDown() {
  LogInfo("The position slider is held");
  vppc->isPlayerControl = true;
}

}  // namespace tevra
