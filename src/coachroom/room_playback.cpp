#include <system_error>

#include "coachroom/file_cipher.h"
#include "coachroom/lesson_intro.h"
#include "coachroom/menu_music.h"
#include "coachroom/room_controller.h"
#include "coachroom/room_player.h"
#include "coachroom/video_files.h"
#include "coachroom/video_row.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"

namespace tevra {
namespace {

constexpr double kIntroSeconds = 11;

Ref<VideoPlayer> Movie() { return VideoCOntrol::instance ? VideoCOntrol::instance->movie : nullptr; }

bool MovieFailed() { return Movie() && !Movie()->Error().empty(); }

}  // namespace

void VCVideoManager::OnPlayButton(const std::string& videoName) {
  mainVCCanvas->SetActive(false);
  VCCanvas->SetActive(true);
  setTitle(videoName);
  playback_.Stop();
  playback_ = Start(LoadCompleteProgress(videoURL));
}

Routine VCVideoManager::LoadCompleteProgress(std::string url) {
  tempPathDecFile = "";
  virtualCoachObj->SetActive(true);
  SetMenuMusicMuted(true);
  object().GetBelow<Camera>()->object().SetActive(false);
  if (!MakePlaybackCopy(url)) co_return;

  // The player prepares meanwhile, so nobody sits through the introduction to a damaged video.
  intro->Begin(videoTitle->text, NoteOn(current_row ? current_row->ProductID : ""), kIntroSeconds);
  const double intro_ends = GameTime() + kIntroSeconds;
  while ((GameTime() < intro_ends || !Movie()) && !MovieFailed()) co_await NextFrame();
  intro->End();

  if (!MovieFailed()) {
    film->SetActive(true);
    VideoCOntrol::instance->SetVideoContents(tempPathDecFile);
    while (!MovieFailed() && (Movie()->IsPlaying() || playButton->IsActive())) co_await NextFrame();
  }
  if (MovieFailed()) DiscardDamagedVideo(url);
  EndPlayback();
}

Routine VCVideoManager::loadingVideo() {
  videoLoading->object().SetActive(true);
  while (!Movie()->IsPrepared()) co_await NextFrame();
  videoLoading->object().SetActive(false);
}

void VCVideoManager::OnClickBack() {
  playback_.Stop();
  if (Movie()) Movie()->Stop();
  EndPlayback();
  intro->Dismiss();
  setProg.Raise();
  film->SetActive(false);
  failure_dialog->SetActive(false);
  VCCanvas->SetActive(false);
  mainVCCanvas->SetActive(true);
  containerPanel->SetActive(true);
}

std::string VCVideoManager::DecryptFile(const std::string& filePath) {
  const std::string copy = PlaybackCopyPath();
  DecipherFile(filePath, copy);
  LogInfo("Deciphered to {}", copy);
  return copy;
}

bool VCVideoManager::MakePlaybackCopy(const std::string& url) {
  try {
    WriteFile(PlaybackCopyPath(), ReadFile(url));
    tempPathDecFile = PlaybackCopyPath();
    return true;
  } catch (const std::system_error& error) {
    LogError("No playback copy: {}", error.what());
    if (Movie()) Movie()->Stop();
    ShowFailure("The video could not be opened. The device may be out of space.");
    return false;
  }
}

void VCVideoManager::DeletePlaybackCopy() {
  if (!tempPathDecFile.empty()) DeleteFile(std::exchange(tempPathDecFile, ""));
}

void VCVideoManager::EndPlayback() {
  ShowPlaying(true);
  progressBar->SetActive(true);
  DeletePlaybackCopy();
}

void VCVideoManager::DiscardDamagedVideo(const std::string& url) {
  ShowFailure("This video is damaged and has been removed. Choose it again to download a new copy.");
  if (current_row) current_row->ShowListed();
  DeleteFile(url);
}

void VCVideoManager::ShowFailure(std::string message) {
  film->SetActive(false);
  failure_text->text = std::move(message);
  failure_dialog->SetActive(true);
}

}  // namespace tevra
