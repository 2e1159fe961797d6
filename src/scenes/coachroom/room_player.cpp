// The room's player: the coach's subtitles first, then the video with its controls beneath, clear of its
// captions.
#include "coachroom/room_player.h"

#include "coachroom/lesson_intro.h"
#include "coachroom/seek_bar.h"
#include "scenes/coachroom/parts.h"

namespace tevra {
namespace {

constexpr float kControlsHeight = 104;
constexpr float kControlsWidth = 1240;
constexpr float kVolumeWidth = 150;
constexpr float kTrackHeight = 8;
constexpr float kHeldTrackHeight = 16;
constexpr float kKnobSize = 24;

// Fills in the LessonIntro that BuildRoomSet made, so room.intro must be set by now. The loading
// caption shares the heading's row but belongs to the room, and it starts hidden, as does the
// panel.
void AddIntroPanel(Object& canvas, VCVideoManager& room) {
  LessonIntro& intro = *room.intro;
  const Widget<Image> panel = AddPanel(canvas, "Introduction").At(kBottom, {0, Theme::kGapLarge}).Width(1040);
  intro.panel = panel.Column(Theme::kGapSmall).Pad(Theme::kGapLarge, Theme::kGap).SlideIn({0, -40}).Hidden();
  const Widget<Rect> top = AddRow(panel);
  AddStrip(top, Theme::kLightGold).Size(12, 30);
  intro.heading = AddHeading(top, "").Tint(Theme::kLightGold).Grow();
  room.videoLoading = AddCaption(top, "Loading the film...").Hidden();
  intro.subtitle = AddBoldLabel(panel, "").FontSize(26).Height(40);
  intro.countdown = ProgressFill(AddProgressBar(panel).Height(6));
}

// The starting height is read when the clip starts, not when it is set up. A track caught at 12 on
// its way to 16 therefore shrinks from 12 and does not jump. From 8 to 16, a share of 0.5 gives
// 12.
Routine Thicken(Ref<Rect> track, float height) {
  const auto apply = [track, height, from = track->size.y](float share) {
    track->size.y = Lerp(from, height, share);
  };
  return Tween(0.12f, apply);
}

// Builds the title and clock above a track with a knob, and hands the parts to both the bar and
// the room. The replay button is made by AddControls and passed in, because the bar keeps a
// reference to it.
void AddSeekBar(Object& controls, VCVideoManager& room, VideoPlayer& movie, Ref<Button> replay) {
  const Widget<VideoProgressBar> bar = AddWidget<VideoProgressBar>(controls, "Seek").Height(80).Grow();
  const Widget<Rect> labels = AddRow(bar).DockTop(40).Pad(kKnobSize / 2, 0);
  room.videoTitle = AddHeading(labels, "").FontSize(32).Grow();
  // The negative width makes the track 24 narrower than the bar. The knob reaches 12 to either
  // side of its centre, so it stays within the bar at both ends and lines up with the labels,
  // which are padded by the same 12.
  const Widget<Image> track = AddProgressBar(bar).Span({0, 0.3f}, {1, 0.3f}).Size(-kKnobSize, kTrackHeight);
  bar->videoPlayer = movie;
  bar->progress = ProgressFill(track);
  bar->knob = AddShape(track, Theme::kWhite, INFINITY).At(kCentre).Size(kKnobSize, kKnobSize).rect();
  bar->clock = AddCaption(labels, "");
  bar->replay = replay;
  room.progressBar = bar;

  room.progressHideAnimator = bar.Part<UiAnimator>();
  // The clips are functions, so each start makes a new tween. The room finds them by these names.
  room.progressHideAnimator->clips = {{"scale", [track] { return Thicken(track.rect(), kHeldTrackHeight); }},
                                      {"scaledown", [track] { return Thicken(track.rect(), kTrackHeight); }}};
}

void AddVolume(Object& controls, VCVideoManager& room) {
  const Widget<Button> toggle =
      AddIconButton(controls, "sound", Calls(room, &VCVideoManager::volumeControl)).Named("Volume");
  // Looks up the icon by its name in the button that AddIconButton made. The result is used
  // without a check, so that child has to keep the name "Icon".
  room.volumeImage = toggle.object().FindBelow("Icon")->Get<Image>();
  room.muteImage = AddIcon(toggle, "mute").Tint(Theme::kBad).Hidden();
  // Captures a Ref by value, since the slider calls this long after the parameter `room` has gone
  // out of scope.
  const auto on_changed = [room = Ref(room)](float value) { room->onValueChanged(value); };
  room.volumeSlider = AddSlider(controls, "VolumeSlider", on_changed).Width(kVolumeWidth);
  room.volumeSlider->value = 1;
}

void AddControls(Object& film, VCVideoManager& room, VideoPlayer& movie) {
  const Widget<Rect> controls = AddRow(film, 12).At(kBottom).Size(kControlsWidth, kControlsHeight);
  // The helper captures by reference, which is fine because it is called only while AddControls
  // runs. The action it hands to the button holds the room and the method, not the helper.
  const auto add = [&](const std::string& name, const std::string& icon, void (VCVideoManager::*action)()) {
    return AddIconButton(controls, icon, Calls(room, action)).Named(name);
  };
  const Widget<Button> replay = add("Replay", "restart", &VCVideoManager::onReplay);
  add("Rewind", "rewind", &VCVideoManager::onClickRewind);
  // Play and Pause are two buttons for one place in the row. Play starts hidden and Pause shown,
  // which suits a film that is running.
  room.playButton = add("Play", "play", &VCVideoManager::OnPlayButtonClick).Size(80, 80).Hidden();
  room.playButton->Get<Button>()->SetSelected(true);
  room.pauseButton = add("Pause", "pause", &VCVideoManager::OnPauseButtonClick).Size(80, 80);
  add("Forward", "forward", &VCVideoManager::onClickForward);
  AddSeekBar(controls, room, movie, replay);
  AddVolume(controls, room);
}

void AddFilm(Object& canvas, VCVideoManager& room, VideoPlayer& movie) {
  const Widget<Image> film = AddShape(canvas, Theme::kNight.WithAlpha(0.93f)).Named("Film").PopIn(1).Hidden();
  room.film = film;
  const Widget<Image> surface = AddVideoSurface(film, movie, kControlsHeight);
  // The tap first lets VideoCOntrol act on the player and then passes the resulting state to the
  // room. With the order reversed, the buttons would show the state from before the tap.
  AddTapArea(surface, "PauseOrPlay", [] {
    VideoCOntrol::instance->OnClickBack();
    VCVideoManager::instance->ShowPlaying(VideoCOntrol::instance->movie->IsPlaying());
  });

  const Widget<Image> step = AddFlashingSign(surface);
  room.animText = AddTitle(step, "").Align(kCentre);
  // The animator sits on the room's object and not on the sign, while its clip flashes the sign.
  room.forwardAnimator = room.object().Add<UiAnimator>();
  room.forwardAnimator->clips["onClick"] = [step] { return Flash(step); };
  AddControls(film, room, movie);
}

void AddFailureDialog(Object& canvas, VCVideoManager& room) {
  const Dialog dialog = AddDialog(canvas, "Failure", "No film to roll");
  room.failure_dialog = dialog.root;
  room.failure_text = AddParagraph(dialog.body, "").Align(kCentre);
  AddPrimaryButton(dialog.buttons, "Back to the list", Calls(room, &VCVideoManager::OnClickBack));
}

}  // namespace

// Needs room.intro from BuildRoomSet. The intro panel, the film and the failure dialog share one
// canvas, which is left hidden at the end for the room to show. "Back" here and "Back to the list"
// in the dialog run the same method.
void BuildRoomPlayer(VCVideoManager& room, VideoPlayer& movie) {
  const Widget<Canvas> canvas = AddCanvas("VCCanvas");
  AddIntroPanel(canvas, room);
  AddFilm(canvas, room, movie);
  AddFailureDialog(canvas, room);
  AddIconButton(canvas, "back", Calls(room, &VCVideoManager::OnClickBack))
      .Named("Back")
      .At(kTopLeft, {Theme::kGap, -Theme::kGap});
  room.VCCanvas = canvas.Hidden();
}

}  // namespace tevra
