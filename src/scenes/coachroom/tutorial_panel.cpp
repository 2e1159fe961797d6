// The menu's tutorial button, and the panel that plays the video over the whole menu.
#include "coachroom/tutorial_video.h"
#include "frontend/menu_windows.h"
#include "scenes/coachroom/coach_room.h"
#include "scenes/coachroom/parts.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

// One step below the busy layer, so that layer can still cover the tutorial.
constexpr int kOverTheMenu = kBusyOrder - 1;
constexpr float kFadeSeconds = 0.2f;
constexpr float kRoomForProgress = 44;

/// While the panel is open, the back key closes it and does not offer to leave the game.
class TakesBackKey : public Component {
 public:
  // Called without a check, so it must be set before the panel first opens.
  Action on_back;

 private:
  void OnEnable() override { MenuScript::instance->OnRoomOpenClick(true); }
  void OnDisable() override {
    // On the way out of the scene the menu may be gone before this panel, hence the check that
    // OnEnable does without.
    if (MenuScript::instance) MenuScript::instance->OnRoomOpenClick(false);
  }
  void Update() override {
    if (Service<Input>().KeyPressed("Escape")) on_back();
  }
};

// Activates the panel before the fade, since a hidden one would show nothing of it. Close does the
// reverse and hides it after its fade. Both take the Ref by value, so that it lives on across
// co_await.
Routine Open(Ref<Object> panel) {
  panel->SetActive(true);
  co_await FadeTo(panel, 1, kFadeSeconds);
}

Routine Close(Ref<Object> panel) {
  co_await FadeTo(panel, 0, kFadeSeconds);
  panel->SetActive(false);
}

void AddTutorialButton(Object& parent, playTutorialScript& script) {
  const Widget<Button> button =
      AddButton(parent, "Tutorial", Calls(script, &playTutorialScript::onCLickTutorial), "video");
  script.tutorialButton = button;
  // Fetched before "Downloading..." is added to the same button, so the lookup cannot come back
  // with that second text.
  script.tutorialText = button.object().GetBelow<Text>();
  script.DownloadingText = AddHeading(button, "Downloading...").FontSize(Theme::kButtonTextSize).Hidden();
}

// Adds a separate animator for each sign, because both name their clip "click" and would overwrite
// each other's in a shared one. Flash restarts on the same sign with each play of the clip.
UiAnimator& AddSign(Object& surface, playTutorialScript& script, const std::string& icon) {
  const Widget<Image> sign = AddFlashingSign(surface);
  AddIcon(sign, icon, 56);
  UiAnimator& animator = script.object().Add<UiAnimator>();
  animator.clips["click"] = [sign] { return Flash(sign); };
  return animator;
}

void AddNotices(Object& surface, playTutorialScript& script) {
  const Widget<Text> loading = AddHeading(surface, "Loading...").At(kCentre, {0, -40}).Hidden();
  AddSpinner(loading).Offset(0, 72);
  script.Loading = loading;
  script.failure_text =
      AddLabel(surface, "The tutorial could not be played. Check your connection and try again.")
          .At(kCentre)
          .Hidden();
}

}  // namespace

void BuildTutorialVideo(Object& button_parent) {
  const Widget<Canvas> canvas = AddCanvas("TutorialVideo", kOverTheMenu);
  // The script and the player sit on the canvas and not in the panel. A VideoPlayer stops when it
  // is disabled, so inside the panel it could not get ready while the panel is hidden, and each
  // closing would stop it.
  playTutorialScript& script = canvas.Part<playTutorialScript>();
  script.videoPlayer = canvas.Part<VideoPlayer>();
  AddTutorialButton(button_parent, script);

  const Widget<Image> panel = AddBackdrop(canvas, "Chalkboard").Named("TutorialVideoPanel").Hidden();
  // Starts at 0 so that the first Open fades in from nothing, just as Close leaves it for the next
  // one.
  panel.Tint({0.4f, 0.4f, 0.4f}).Part<CanvasGroup>().alpha = 0;
  const Action home = Calls(script, &playTutorialScript::onClickHome);
  // Added after the panel is hidden, so OnEnable waits for the panel to open and does not reach
  // for the menu while the scene is being built.
  panel.Part<TakesBackKey>().on_back = home;
  const Action pause_or_play = Calls(script, &playTutorialScript::PauseAndPlay);
  const Widget<Image> surface = AddVideoSurface(panel, *script.videoPlayer, kRoomForProgress);
  AddTapArea(surface, "PauseAndPlay", pause_or_play);
  AddNotices(surface, script);
  script.progress = ProgressFill(AddProgressBar(surface).DockBottom(8).Offset(0, -Theme::kGapLarge));
  AddIconButton(panel, "home", home).Named("Home").At(kTopLeft, {Theme::kGap, -Theme::kGap});
  AddPauseButton(panel, *script.videoPlayer, pause_or_play).At(kBottomLeft, {Theme::kGap, Theme::kGap});

  script.pauseAnim = AddSign(surface, script, "pause");
  script.playAnim = AddSign(surface, script, "play");
  // The play sign's animator also carries the clips that open and close the whole panel, so "open"
  // and "onClick" are to be played on playAnim and not on pauseAnim.
  script.playAnim->clips["open"] = [panel] { return Open(panel); };
  script.playAnim->clips["onClick"] = [panel] { return Close(panel); };
}

}  // namespace tevra
