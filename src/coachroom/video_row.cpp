/*
 * Turns a click on a row into a download or into playing, by whether the file named after the
 * video exists. A download is handed to a separate object, which writes back to the row's bar and
 * state text. Playing hands the file and the row to the room and asks it to play.
 */
#include "coachroom/video_row.h"

#include "coachroom/room_controller.h"
#include "coachroom/room_player.h"
#include "coachroom/video_downloader.h"
#include "coachroom/video_files.h"
#include "frame/game_modes.h"
#include "platform/storage/files.h"

namespace tevra {
namespace {

using VirtualCoachEnums::VideoNameEnums;

// The limit itself still counts as downloading: 0.97 shows a percentage, 0.98 shows "Click to
// Play".
constexpr float kAsGoodAsDone = 0.97f;

}  // namespace

void VCVideoElement::OnClickVCVideoThumbnail() {
  const std::string path = VideoFilePath(nameOfVideo->text);
  FileExists(path) ? Play(path) : Download();
}

void VCVideoElement::Download() {
  GameModes::Instance().SelectVideoState = VideoNameEnums::DownloadingNotDone;
  // Each download gets an object of its own, kept when the scene changes so that its routine can
  // finish.
  Object& downloader = Instantiate(DataSaveprefab);
  downloader.KeepAcrossScenes();
  downloader.Get<VideoDataSaveScript>()->StartVideoDownLoad(url_video, nameOfVideo->text, downloadingSlider,
                                                            StateText(), ProductID);
}

void VCVideoElement::Play(const std::string& path) {
  GameModes::Instance().SelectVideoState = VideoNameEnums::DownloadingDone;
  VCVideoManager& room = *VCVideoManager::instance;
  // Set before the calls below, so that the room already has the file and the row.
  room.videoURL = path;
  room.current_row = this;
  if (VideoPlayer& movie = *VideoCOntrol::instance->movie; !movie.IsPrepared()) {
    movie.Prepare();
    Start(room.loadingVideo());
  }
  room.OnPlayButton(nameOfVideo->text);
}

void VCVideoElement::FillDetail(float downloadedProgress, Ref<Object> downloader) {
  LogInfo("{} is at {} from {}", ProductID, downloadedProgress, downloader ? downloader->name : "nobody");
  currentProgress = downloadedProgress * 100;
  downloadingSlider->fill_amount = downloadedProgress;
  StateText().text =
      downloadedProgress <= kAsGoodAsDone ? DownloadingText(downloadedProgress) : "Click to Play";
}

void VCVideoElement::ShowListed() {
  StateText().text = "Watch Training \n Video ";
  rowButton->Get<Button>()->SetSelected(false);
  downloadingSlider->fill_amount = 0;
  // Hides the whole progress frame, which a download shows again when it starts.
  downloadingSlider->object().Parent()->SetActive(false);
}

void VCVideoElement::ShowNote(const LessonNote& note) {
  thumbnail->SetPicture(note.thumbnail);
  level->text = note.level;
  running_time->text = note.seconds > 0 ? RunningTime(note.seconds) : "";
}

}  // namespace tevra
