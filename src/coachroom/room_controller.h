#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

namespace tevra {

class LessonIntro;
class VCVideoElement;

struct RoomListWidgets {
  Ref<Object> mainVCCanvas;
  /// The parent of the rows.
  Ref<Object> VCScrollViewContect;
  /// The room counts as empty when this has no child.
  Ref<Object> containerPanel;
  Ref<Object> noCoverageTextObj;
  Ref<Button> playCoverageButton;
  Ref<Object> homeButton;
};

struct RoomPlayerWidgets {
  Ref<Object> VCCanvas;
  Ref<Object> virtualCoachObj;
  Ref<LessonIntro> intro;
  /// The picture and its controls, which wait for the end of the coach's introduction.
  Ref<Object> film;
  Ref<Object> playButton, pauseButton;
  Ref<Object> progressBar;
  Ref<Text> videoTitle, videoLoading;
  /// "-5" or "+5".
  Ref<Text> animText;
  Ref<UiAnimator> forwardAnimator, progressHideAnimator;
  Ref<Image> volumeImage, muteImage;
  Ref<Slider> volumeSlider;
  Ref<Object> failure_dialog;
  Ref<Text> failure_text;
};

/// The coach room. It shows either the list of training videos or the player.
class VCVideoManager : public Component, public RoomListWidgets, public RoomPlayerWidgets {
 public:
  static inline Ref<VCVideoManager> instance;

  // The list: room_list.cpp.
  void AssignVideoData();
  std::vector<Ref<VCVideoElement>> Rows() const;
  static std::string changeVideoDisplayName(const std::string& nameDisplay);
  /// Clicks the row after the one that was played last.
  void OnNextLesson();
  /// Home: leaves the room for the menu.
  void OnBackButton();
  void SetDownloadText(const std::string& /*text*/) {}
  void changeSavedVideoName(const std::string& /*name*/) {}

  // One playback: room_playback.cpp.
  /// Plays `videoURL` under that title.
  void OnPlayButton(const std::string& videoName);
  void setTitle(const std::string& name) { videoTitle->text = changeVideoDisplayName(name); }
  /// The coach's introduction, then the video. It lasts through pauses, until the video ends or is left.
  Routine LoadCompleteProgress(std::string url);
  Routine loadingVideo();
  /// Leaves the player for the list, also during the introduction.
  void OnClickBack();
  /// Deciphers a file into the playback copy, and gives the copy's path.
  std::string DecryptFile(const std::string& filePath);

  // The player's controls: room_controls.cpp.
  void OnPlayButtonClick();
  void OnPauseButtonClick();
  /// Offers pause while the video plays, and play while it does not.
  void ShowPlaying(bool playing);
  void onReplay();
  void onClickRewind();
  void onClickForward();
  /// Switches between silence and full volume.
  void volumeControl();
  void onValueChanged(float newval);
  void progressScaleUp();
  void progressScaleDown();
  void setVolSlider() {}
  void hideVolSLider() {}
  Routine wait();

  /// The file that the next playback uses, and its row.
  std::string videoURL;
  Ref<VCVideoElement> current_row;
  /// The playback copy; empty while there is none.
  std::string tempPathDecFile;
  /// Raised when the player is left.
  Event<> setProg;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Update() override;

  bool MakePlaybackCopy(const std::string& url);
  void DeletePlaybackCopy();
  void EndPlayback();
  void DiscardDamagedVideo(const std::string& url);
  void ShowFailure(std::string message);
  void StepBy(double seconds);
  Routine ShrinkProgressBar();

  RoutineHandle playback_;
};

}  // namespace tevra
