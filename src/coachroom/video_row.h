#pragma once

#include <string>

#include "coachroom/lesson_notes.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

/// One video of the room's list. A click downloads it, or plays it once its file is there.
class VCVideoElement : public Component {
 public:
  void OnClickVCVideoThumbnail();
  /// Shows how far a download has come, from 0 to 1.
  void FillDetail(float downloadedProgress, Ref<Object> downloader);
  /// Shows the row as it is before any download.
  void ShowListed();
  void ShowNote(const LessonNote& note);
  void SetVideoElementDisable() {}
  void SetVideoElementEnable() {}

  /// Its text also names the video's file.
  Ref<Text> nameOfVideo;
  std::string url_video;
  /// Its parent is the progress frame.
  Ref<Image> downloadingSlider;
  /// The text on it tells the row's state.
  Ref<Object> rowButton;
  Template DataSaveprefab;
  std::string ProductID;
  /// Named after ProductID, so that a download from an earlier visit finds this row.
  Ref<Object> ChildtoCreate;
  /// In percent.
  float currentProgress = 0;

  Ref<Image> thumbnail;
  Ref<Text> level, running_time;

 private:
  void OnStart() override { ChildtoCreate = object().CreateChild(ProductID); }
  Text& StateText() const { return *rowButton->GetBelow<Text>(); }
  void Download();
  void Play(const std::string& path);
};

}  // namespace tevra
