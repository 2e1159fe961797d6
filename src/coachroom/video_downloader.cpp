/*
 * Downloads one training video, shows its progress in the row that asked for it, and saves it
 * under its display name. A file that is already there skips the transfer. Otherwise the routine
 * disables the coverage button, waits for the transfer frame by frame, saves, and releases the
 * room's buttons before it looks at the result. A success raises the event, fills the row found by
 * its product key and destroys the downloader.
 */
#include "coachroom/video_downloader.h"

#include "coachroom/file_cipher.h"
#include "coachroom/room_controller.h"
#include "coachroom/video_events.h"
#include "coachroom/video_files.h"
#include "coachroom/video_row.h"
#include "frame/kit/theme.h"
#include "platform/storage/files.h"

namespace tevra {
namespace {

enum class Stage { Downloading, Failed, Ready };

void ShowState(Ref<Text> state, std::string text, Stage stage) {
  // The row may have gone while the transfer ran, and its text with it.
  if (!state) return;
  Button& button = *state->object().GetAbove<Button>();
  button.interactable = stage != Stage::Downloading;
  button.SetSelected(stage == Stage::Ready);
  state->text = std::move(text);
  if (stage != Stage::Ready) state->color = stage == Stage::Failed ? Theme::kBad : Theme::kWhite;
}

void ReleaseRoomButtons() {
  const Ref<VCVideoManager> room = VCVideoManager::instance;
  if (!room) return;
  room->playCoverageButton->interactable = true;
  room->homeButton->Get<Button>()->interactable = true;
}

Ref<VCVideoElement> RowWithKey(const std::string& key) {
  if (!VCVideoManager::instance) return {};
  for (const Ref<VCVideoElement>& row : VCVideoManager::instance->Rows()) {
    // A row gets its child in OnStart, so one that has not started yet is passed over.
    if (row->ChildtoCreate && row->ChildtoCreate->name == key) return row;
  }
  return {};
}

}  // namespace

std::string DownloadingText(float progress) {
  // The cast drops the fraction, so 0.459 shows as 45%.
  return fmt::format("Downloading{}%", static_cast<int>(progress * 100));
}

void VideoDataSaveScript::StartVideoDownLoad(std::string download_url, std::string filename,
                                             Ref<Image> downloadingSlider, Ref<Text> downloadText,
                                             std::string Product_ID) {
  Start(VCVideoDownloadProcess(std::move(download_url), std::move(filename), downloadingSlider, downloadText,
                               std::move(Product_ID)));
}

// The texts are taken by value because the routine goes on after StartVideoDownLoad has returned.
Routine VideoDataSaveScript::VCVideoDownloadProcess(std::string download_url, std::string filename,
                                                    Ref<Image> downloadingSlider, Ref<Text> downloadText,
                                                    std::string Product_ID) {
  downloadingSlider->object().Parent()->SetActive(true);
  const std::string path = VideoFilePath(filename);
  if (FileExists(path)) {
    EventManager::OnCurrentVideoClickEnable();
    downloadingSlider->object().SetActive(true);
    downloadingSlider->fill_amount = 1;
    ShowState(downloadText, "Click To Play", Stage::Ready);
    ReleaseRoomButtons();
    co_return;
  }

  VCVideoManager::instance->playCoverageButton->interactable = false;
  Transfer transfer(download_url);
  while (!transfer.IsDone()) {
    progressFloat = transfer.Progress();
    if (downloadingSlider) downloadingSlider->fill_amount = progressFloat;
    ShowState(downloadText, DownloadingText(progressFloat), Stage::Downloading);
    co_await NextFrame();
  }

  const std::string error = SaveDownload(transfer, path);
  // Comes before the error test, so that a failed download does not leave the coverage button
  // disabled.
  ReleaseRoomButtons();
  if (!error.empty()) {
    ShowState(downloadText, error + "\n Retry", Stage::Failed);
    co_return;
  }
  // On a fast line the last reading may be anything, and would leave a finished row saying "Downloading".
  progressFloat = 1;
  ShowState(downloadText, " Click To Play ", Stage::Ready);
  EventManager::OnCurrentVideoClickEnable();
  // The room may have been left and entered again since the click, so the row is looked up by key.
  if (const Ref<VCVideoElement> row = RowWithKey(Product_ID)) row->FillDetail(progressFloat, object());
  // Comes last, because FillDetail is still handed this object.
  object().Destroy();
}

void VideoDataSaveScript::EncryptFile(const std::string& filePath) { EncipherFile(filePath); }

}  // namespace tevra
