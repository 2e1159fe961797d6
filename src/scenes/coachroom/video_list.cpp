// The list of lessons: a strip of cards across the seats, with the front of the room in sight above it.
#include "coachroom/video_downloader.h"
#include "coachroom/video_row.h"
#include "scenes/coachroom/parts.h"

namespace tevra {
namespace {

constexpr float kCardWidth = 256;
constexpr float kCardHeight = 280;
constexpr float kCardRim = 8;
// The card plus the space above and below it, which are the same gaps that BuildVideoList pads the
// strip's content with. Change them together, or the cards no longer fit the strip.
constexpr float kStripHeight = kCardHeight + Theme::kGapSmall + Theme::kGap;
constexpr float kShadeHeight = 380;

// Used as a template: a row keeps this function and has it build the downloader when one is
// needed.
void BuildDownloader(Object& object) {
  object.name = "VideoDownloader";
  object.Add<VideoDataSaveScript>();
}

void AddThumbnail(Object& card, VCVideoElement& row) {
  const Widget<Image> picture = AddPicture(card).Grow();
  // Cover fills the area and crops what is left over, and the focus sets the point that the crop
  // favours.
  picture->fit = Image::Fit::Cover;
  picture->radius = Theme::kControlRadius;
  picture->focus = {0.5f, 0.3f};
  row.thumbnail = picture;
  const Widget<Image> frame = AddProgressBar(picture).DockBottom(12).Tint(Theme::kRaised).Hidden();
  // The row gets the fill, but it is the frame around it that is hidden. The bar appears when the
  // frame is activated, not the fill.
  row.downloadingSlider = ProgressFill(frame);
}

void AddStateButton(Object& card, VCVideoElement& row) {
  const Widget<Button> button =
      AddButton(card, "Watch", Calls(row, &VCVideoElement::OnClickVCVideoThumbnail), "play");
  // Restyles the label that AddButton made. Its text changes with the state of the lesson, so it
  // may wrap and is taken as plain text.
  Text& state = *button.Pad(Theme::kGap, 0).object().GetBelow<Text>();
  state.font = Font::Bold;
  state.size = Theme::kCaptionSize;
  state.rich = false;
  state.wrap = true;
  Edit(state.object()).Grow();
  // Dimmed, the percentage of a download would be hard to read.
  button->shows_state = false;
  row.rowButton = button;
}

}  // namespace

// Runs for a new object whenever the "row" template is instantiated, so it keeps no state between
// calls. The texts start empty and are filled in through the fields of the row.
void BuildVideoRow(Object& object) {
  VCVideoElement& row = object.Add<VCVideoElement>();
  row.DataSaveprefab = BuildDownloader;
  Edit(object).Size(kCardWidth, kCardHeight);

  // The whole card stands in for its button.
  const Widget<Button> card = AddTile(object, "Lesson", [row = Ref(row)] {
    // The card is a button of its own and stays active when the inner one is disabled. Without
    // this check, a tap beside the inner button would get past that.
    if (row->rowButton->Get<Button>()->interactable) row->OnClickVCVideoThumbnail();
  });
  card.Column(Theme::kGapTiny).Pad(kCardRim);
  card.Part<Image>().color = Theme::kPanel;
  card.Part<Image>().gradient = Theme::kPanelDeep;
  AddThumbnail(card, row);
  const Widget<Rect> details = AddRow(card).Pad(Theme::kGapTiny, 0);
  row.level = AddOverline(details, "").Grow();
  row.running_time = AddCaption(details, "");
  row.nameOfVideo = AddHeading(AddRow(card).Pad(Theme::kGapTiny, 0), "").FontSize(34).Grow();
  AddStateButton(card, row);
}

void BuildVideoList(VCVideoManager& room) {
  const Widget<Canvas> canvas = AddCanvas("MainVCCanvas");
  const Widget<Rect> screen = AddNode(canvas, "Lessons").SlideIn({0, 0});
  AddShape(screen, Theme::kNight.WithAlpha(0)).DockBottom(kShadeHeight)->gradient = Theme::kNight;

  const Header header = AddHeader(screen, "Virtual Coach Room");
  header.bar.Part<Image>().color = Theme::kNight;
  const Widget<Button> home =
      AddIconButton(header.bar, "home", Calls(room, &VCVideoManager::OnBackButton)).Named("Home");
  // Home is added at the end of the bar and then moved to the index of the header's back button,
  // so that it stands at that place in the row.
  home.object().SetSiblingIndex(header.back.object().SiblingIndex());
  room.homeButton = home;
  room.playCoverageButton =
      AddPrimaryButton(header.bar, "Next Lesson", Calls(room, &VCVideoManager::OnNextLesson), "video");

  const Widget<ScrollView> strip =
      AddScrollStrip(screen, "Videos").DockBottom(kStripHeight).Offset(0, Theme::kGapSmall).SlideIn({0, -60});
  Edit(*strip->content).Pad(Theme::kMargin, Theme::kGapSmall, Theme::kMargin, Theme::kGap);
  // Both fields refer to the same object, the content that the rows go into.
  room.VCScrollViewContect = room.containerPanel = strip->content;
  // Sits 140 above the bottom, half the height of a card, where the cards would otherwise be.
  // Hidden until the room finds the list empty.
  room.noCoverageTextObj =
      AddHeading(screen, "There are no training videos yet").At(kBottom, {0, kCardHeight / 2}).Hidden();
  room.mainVCCanvas = canvas.Hidden();
}

}  // namespace tevra
