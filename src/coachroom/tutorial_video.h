#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/video/video_player.h"

namespace tevra {

/// The menu's tutorial video. It is fetched once into the data folder, and played from its address.
class playTutorialScript : public Component {
 public:
  Routine downloadTutorial(std::string url, std::string fileName);
  void onCLickTutorial();
  Routine loadVideo();
  void PauseAndPlay();
  void onClickHome();

  std::string TutorialURl;
  std::string Filename;
  Ref<VideoPlayer> videoPlayer;
  Ref<Button> tutorialButton;
  Ref<Text> Loading;
  /// Both flash their sign on "click". `playAnim` also shows the panel on "open" and closes it on "onClick".
  Ref<UiAnimator> playAnim, pauseAnim;
  /// The two labels of the tutorial button.
  Ref<Text> DownloadingText, tutorialText;
  Ref<Text> failure_text;
  Ref<Image> progress;

 private:
  void OnStart() override;
  void ShowFetching(bool fetching);
  Routine PlayFrom(std::string source);

  RoutineHandle playback_;
};

}  // namespace tevra
