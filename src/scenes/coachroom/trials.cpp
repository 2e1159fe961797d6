// Two scenes for developers, which try out the encrypted cache and the video player.
#include "coachroom/trials/encrypted_cache.h"
#include "coachroom/trials/plain_player.h"
#include "frame/scene_names.h"
#include "scenes/coachroom/parts.h"

namespace tevra {
namespace {

constexpr float kStatusWidth = 540;
// The height of the button row plus a gap. The content above the row is inset by this much at the
// bottom, so that it ends short of the buttons docked there.
constexpr float kButtonRowRoom = Theme::kTouchSize + Theme::kGap;

// The frame that both trials share: a canvas with a title and a way back to the main menu. The
// callers put their content into the screen's body.
Screen AddTrialScreen(std::string title) {
  const Action to_menu = [] { Service<Scenes>().Load(StringConstants::MAIN_MENU_UI_SCENE); };
  return AddScreen(AddCanvas("Canvas"), "Trial", std::move(title), to_menu, "Chalkboard");
}

Widget<Rect> AddButtonRow(Object& body) { return AddRow(body).DockBottom(Theme::kTouchSize).Align(kCentre); }

// Stacks the controls for fetching in the middle of the stage. The fetch button is visible from
// the start, while the slider and the other two buttons are hidden until the control shows them.
void AddFetchControls(Object& stage, VideoPlayPauseControl& control) {
  const Action download = Calls(control, &VideoPlayPauseControl::OnDownload);
  const Widget<Rect> column = AddColumn(stage).At(kCentre).Width(420);
  control.downloadingText = AddBoldLabel(column, "").Align(kCentre);
  control.downloadingText->rich = false;
  control.downloadingSlider = AddSlider(column, "Download").Hidden();
  // The slider serves as a progress display here, so the user must not be able to drag it.
  control.downloadingSlider->interactable = false;
  control.PlayButton = AddPrimaryButton(column, "Download and play", download, "download");
  control.AlreadyDownloaded = AddPrimaryButton(column, "Already downloaded",
                                               Calls(control, &VideoPlayPauseControl::OnClickAlready), "play")
                                  .Hidden();
  // Runs the same action as "Download and play", so a tap on the warning tries the download again.
  control.CheckNetwork = AddButton(column, "Check your network", download, "warning").Hidden();
}

}  // namespace

void BuildCacheTrial() {
  const Screen screen = AddTrialScreen("Encrypted video cache");
  Object& player = Object::Create("VideoManager");
  VideoManager& manager = player.Add<VideoManager>();
  // The second Inset replaces the margins that AddVideoSurface sets. Its right margin is the width
  // of the status panel plus a large gap, and its bottom margin clears the button row, so the 0
  // for the room below has no effect.
  AddVideoSurface(screen.body, player.Add<VideoPlayer>(), 0)
      .Inset(0, 0, kStatusWidth + Theme::kGapLarge, kButtonRowRoom);

  const Widget<Rect> side = AddNode(screen.body).Inset(0, 0, 0, kButtonRowRoom);
  const Widget<ScrollView> log =
      AddScrollList(AddPanel(side).DockRight(kStatusWidth), "Status").Inset(Theme::kGap);
  manager.statusText =
      AddCaption(*log->content, "Start fetches the video, enciphers it and plays it.").Wrap();
  // The status is shown as plain text, so characters that look like markup stay as they are.
  manager.statusText->rich = false;

  const Widget<Rect> buttons = AddButtonRow(screen.body);
  AddPrimaryButton(buttons, "Start", Calls(manager, &VideoManager::startVideoPlayer), "play");
  AddButton(buttons, "Clean up", Calls(manager, &VideoManager::cleanPersistentPathFiles), "trash");
  AddButton(buttons, "Quit", Calls(manager, &VideoManager::QuitApplication), "logout");
}

void BuildPlayerTrial() {
  using Control = VideoPlayPauseControl;
  const Screen screen = AddTrialScreen("Video player");
  const Widget<Control> control = AddWidget<Control>(screen.body, "Player").Inset(0, 0, 0, kButtonRowRoom);
  // The player goes on the same object as the control. Its texture exists from construction, so
  // the surface can be bound to it before a video is loaded.
  VideoPlayer& movie = control.Part<VideoPlayer>();
  control->img = AddVideoSurface(control, movie, 0).Inset(0).Hidden();
  AddFetchControls(control, *control);

  const Widget<Rect> buttons = AddButtonRow(screen.body);
  AddIconButton(buttons, "rewind", Calls(*control, &Control::OnRewind)).Named("Rewind");
  // The pause button and the position slider start hidden, like the picture, while the other three
  // buttons are there from the start.
  control->play_pause = AddPauseButton(buttons, movie, Calls(*control, &Control::OnPlay)).Hidden();
  AddIconButton(buttons, "forward", Calls(*control, &Control::Forward)).Named("Forward");
  const Widget<Slider> position = AddSlider(buttons, "Position").Grow().Hidden();
  // The link goes both ways: the slider's script knows the control that it seeks in, and the
  // control knows the slider that it moves.
  position.Part<SliderScript>().vppc = *control;
  control->slider = position;
  AddButton(buttons, "1x / 2x", Calls(*control, &Control::OnSpeedUp));
}

}  // namespace tevra
