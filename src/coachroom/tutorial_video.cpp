/*
 * Fetches the tutorial video when its file is absent, and on a click plays it from its address,
 * with the file as the fallback. The two routines meet only in the file, which downloadTutorial
 * writes and loadVideo tests for. playback_ holds the playing routine alone, so a new click or a
 * click on home stops that one and does not touch a running fetch.
 */
#include "coachroom/tutorial_video.h"

#include "coachroom/menu_music.h"
#include "coachroom/tutorial_address.h"
#include "coachroom/video_files.h"
#include "frontend/tutorial.h"
#include "platform/storage/files.h"

namespace tevra {

void playTutorialScript::OnStart() {
  TutorialURl = StringConstants::TUTORIAL_VIDEO_PATH();
  Filename = StringConstants::TUTORIAL_FILE_NAME;
  // Until the first click the player holds the fetched file, so that opening the menu costs no transfer.
  videoPlayer->SetSource(FileExists(VideoFilePath(Filename)) ? VideoFilePath(Filename) : TutorialURl);
  Start(downloadTutorial(TutorialURl, Filename));
}

Routine playTutorialScript::downloadTutorial(std::string url, std::string fileName) {
  if (FileExists(VideoFilePath(fileName))) {
    tutorialButton->interactable = true;
    videoPlayer->Prepare();
    co_return;
  }
  Transfer transfer(url);
  // Starting at -1 logs the first reading even when it is 0; after that only a changed one is
  // logged.
  for (float logged = -1; !transfer.IsDone();) {
    if (logged != transfer.Progress()) LogInfo("Tutorial video: {}", logged = transfer.Progress());
    ShowFetching(true);
    co_await NextFrame();
  }
  ShowFetching(false);
  const std::string error = SaveDownload(transfer, VideoFilePath(fileName));
  if (!error.empty()) LogInfo("The tutorial video was not fetched: {}", error);
}

void playTutorialScript::ShowFetching(bool fetching) {
  DownloadingText->object().SetActive(fetching);
  tutorialText->object().SetActive(!fetching);
  tutorialButton->interactable = !fetching;
}

void playTutorialScript::onCLickTutorial() {
  SetMenuMusicMuted(true);
  failure_text->object().SetActive(false);
  playAnim->SetTrigger("open");
  // The old routine must end first, or two of them would drive the same player and progress bar.
  playback_.Stop();
  playback_ = Start(loadVideo());
}

Routine playTutorialScript::loadVideo() {
  const std::string file = VideoFilePath(Filename);
  // Not awaited, so playing from the address starts without waiting for the fetch.
  if (!FileExists(file)) Start(downloadTutorial(TutorialURl, Filename));
  co_await PlayFrom(TutorialURl);
  // Only a failure gets this far. Without a network the fetched file still serves.
  if (FileExists(file)) {
    co_await PlayFrom(file);
    // The player failed on this file too; with it gone, the next click fetches it again.
    DeleteFile(file);
  }
  failure_text->object().SetActive(true);
}

Routine playTutorialScript::PlayFrom(std::string source) {
  videoPlayer->SetSource(source);
  videoPlayer->Play();
  // Ends only on an error, so a paused or finished video stays in the loop. The ratio waits for a
  // prepared video: 30 of 120 seconds fills 0.25.
  while (videoPlayer->Error().empty()) {
    const bool prepared = videoPlayer->IsPrepared();
    Loading->object().SetActive(!prepared);
    progress->fill_amount = prepared ? static_cast<float>(videoPlayer->Time() / videoPlayer->Length()) : 0;
    co_await NextFrame();
  }
  Loading->object().SetActive(false);
}

void playTutorialScript::PauseAndPlay() {
  if (!videoPlayer->IsPrepared()) return;
  if (videoPlayer->IsPlaying()) {
    videoPlayer->Pause();
    pauseAnim->SetTrigger("click");
  } else {
    videoPlayer->Play();
    playAnim->SetTrigger("click");
  }
}

void playTutorialScript::onClickHome() {
  SetMenuMusicMuted(false);
  playback_.Stop();
  videoPlayer->Stop();
  if (Tutorial::_instance) Tutorial::_instance->onTutorial();
  playAnim->SetTrigger("onClick");
}

}  // namespace tevra
