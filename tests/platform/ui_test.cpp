/*
 * Drives the user interface as a player would and checks the layout, the texts, the callbacks and
 * the drawn pixels. The fixture builds one canvas, and its helpers turn clicks, swipes and keys
 * into queued input events, with a frame run after each event. Results are then read from the
 * laid-out rectangles, from what is visible on the screen, or from an offscreen drawing. Expected
 * positions assume a screen of 1280 by 720 until a test resizes it.
 */
#include "driver/view.h"
#include "frame/kit.h"
#include "platform/shell/offscreen.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using enum InputEvent::Kind;
using testing::ElementsAre;

class UiTest : public EngineTest {
 protected:
  // Runs a frame after each event, so a press and its release are never handled in the same frame.
  void Send(InputEvent event) {
    Service<Input>().Queue(std::move(event));
    Frames(1);
  }
  // The last move lands on `to` before the release. Since each step takes a frame, `frames` sets
  // the speed: 100 pixels in 10 frames is 10 pixels a frame. With `from` equal to `to` this is a
  // click.
  void Swipe(Vec2 from, Vec2 to, int frames = 1) {
    Send({PointerDown, from});
    for (int i = 1; i <= frames; ++i)
      Send({PointerMove, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
    Send({PointerUp, to});
  }
  static Vec2 CentreOf(Object& widget) { return Rect::Of(widget).ScreenArea().Centre(); }
  void Click(Object& widget) { Swipe(CentreOf(widget), CentreOf(widget)); }
  void Key(std::string name) {
    Send({.kind = KeyDown, .text = name});
    Send({.kind = KeyUp, .text = name});
  }
  /// Left, bottom, width and height in whole pixels.
  static std::vector<int> Place(Object& widget) {
    const Area area = Rect::Of(widget).ScreenArea();
    const glm::ivec4 whole = glm::round(Vec4(area.min, area.Size()));
    return {whole.x, whole.y, whole.z, whole.w};
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const SeenText& text : LookAtScreen().texts) texts.push_back(text.text);
    return texts;
  }

  Widget<Canvas> canvas = AddCanvas("Canvas");
  int clicks = 0;
  Action count = [this] { ++clicks; };
};

TEST_F(UiTest, AnchorsFollowTheScreen) {
  const auto corner = AddNode(canvas).At(kTopRight, {-20, -10}).Size(200, 100);
  const auto bar = AddNode(canvas).DockBottom(50);
  // The right edge is 1280 - 20 = 1260 and the top edge 720 - 10 = 710; taking off the size of 200
  // by 100 gives 1060, 610.
  EXPECT_THAT(Place(corner), ElementsAre(1060, 610, 200, 100));
  engine->Resize({2400, 1080});
  // The canvas scales by the smaller of the two ratios: 2400 / 1280 = 1.875 and 1080 / 720 = 1.5
  // give 1.5. Offsets scale too, so the left edge is 2400 - 30 - 300 = 2070.
  EXPECT_THAT(Place(corner), ElementsAre(2070, 915, 300, 150));
  engine->Resize({640, 480});
  // Here the width decides: 640 / 1280 = 0.5, against 480 / 720 = 0.67.
  EXPECT_THAT(Place(corner), ElementsAre(530, 425, 100, 50));
  EXPECT_THAT(Place(bar), ElementsAre(0, 0, 640, 25));
}

TEST_F(UiTest, GroupsShareRoomAmongTheChildrenThatAreThere) {
  const auto row = AddRow(canvas, 10).At(kBottomLeft).Size(460, 100).Pad(20);
  const auto fixed = AddNode(row).Size(100, 20);
  const auto one = AddNode(row).Grow(1);
  const auto three = AddNode(row).Grow(3);
  // Neither the hidden child nor the destroyed one may take up width or a gap, or the sums below
  // would not come out.
  AddNode(row).Width(50).Hidden();
  AddNode(row).Width(50).object().Destroy();
  EXPECT_THAT(Place(fixed), ElementsAre(20, 40, 100, 20));
  // Padding leaves 420 of the 460. The fixed child takes 100 and two gaps take 20, so 300 is
  // shared 1 to 3, as 75 and 225. Growing children fill the inner height of 60, while the fixed
  // one keeps its 20 and is centred in it.
  EXPECT_THAT(Place(one), ElementsAre(130, 20, 75, 60));
  EXPECT_THAT(Place(three), ElementsAre(215, 20, 225, 60));

  const auto grid = AddNode(canvas).At(kBottomLeft).Width(210).Grid(2, 10);
  AddNode(grid).Height(30);
  AddNode(grid).Aspect(2);
  const auto third = AddNode(grid).Height(40);
  // The cells are (210 - 10) / 2 = 100 wide. The second child is 100 / 2 = 50 high and sets the
  // height of the first row, so the grid, which was given no height, becomes 50 + 10 + 40 = 100.
  EXPECT_THAT(Place(grid), ElementsAre(0, 0, 210, 100));
  EXPECT_THAT(Place(third), ElementsAre(0, 0, 100, 40));
}

TEST_F(UiTest, TextWrapsOrShrinksButNeverLeavesItsRectangle) {
  const std::string words = "The play freezes and the question appears";
  const auto column = AddColumn(canvas).At(kCentre).Width(200);
  const auto paragraph = AddParagraph(column, words);
  const auto row = AddRow(column);
  // In the row the long label has to give way and shrink, while the short score beside it keeps
  // its size.
  const auto line = AddLabel(row, words);
  const auto score = AddLabel(row, "21");
  const auto boxed = AddParagraph(column, words).Height(30);
  // A word longer than a line is broken, after a slash where it can be, rather than set tiny.
  const auto path = AddParagraph(column, "Saved at /" + std::string(60, 'a') + "/cache/sampleVid.hop");
  // A single word that is slightly too wide is shrunk whole, unlike the long path above, which is
  // broken at full size.
  const auto word = AddParagraph(column, "Quarterbacks").FontSize(33);

  EXPECT_GT(paragraph.rect().LaidOutSize().y, 2 * paragraph->size);
  EXPECT_GT(path.rect().LaidOutSize().y, 3 * path->size);
  for (const auto& [text, shrinks] : {std::pair(paragraph, false),
                                      {line, true},
                                      {score, false},
                                      {boxed, true},
                                      {path, false},
                                      {word, true}}) {
    const Vec2 box = text.rect().LaidOutSize();
    EXPECT_EQ(text->FittedSize(box) < text->size, shrinks) << text->text;
    // The tolerance of 0.1 allows for rounding in the measured ink.
    EXPECT_TRUE(glm::all(glm::lessThan(text->InkArea(box).Size(), box + 0.1f)));
    EXPECT_LE(box.x, 200);
  }
}

TEST_F(UiTest, AWidgetTurnedOutOfTheScreenIsSeenNarrowerAndFromBehind) {
  const auto card = AddShape(canvas, Theme::kGold).At(kCentre).Size(200, 100);
  const struct {
    Vec3 angles;
    Vec2 size;
  } turns[] = {{{0, 0, 0}, {200, 100}},   {{0, 60, 0}, {100, 100}}, {{0, 90, 0}, {0, 100}},
               {{0, 180, 0}, {200, 100}}, {{60, 0, 0}, {200, 50}},  {{0, 0, 90}, {100, 200}}};
  for (const auto& [angles, size] : turns) {
    card.object().SetLocalAngles(angles);
    Frames(1);
    // Dividing by the canvas scale turns pixels back into canvas units. A turn of 60 degrees
    // halves the side across its axis, as cos 60 = 0.5, and a turn of 180 must still give a
    // positive width.
    const Vec2 seen = Rect::Of(card.object()).ScreenArea().Size() / CanvasScale();
    EXPECT_NEAR(seen.x, size.x, 0.5f) << angles.x << " " << angles.y << " " << angles.z;
    EXPECT_NEAR(seen.y, size.y, 0.5f) << angles.x << " " << angles.y << " " << angles.z;
  }
}

TEST_F(UiTest, KnownTagsAreObeyedAndAnythingElseIsShown) {
  // The lone "<" and the colour that cannot be read are not tags, so they stay in the text; the
  // bad byte becomes a replacement mark.
  const auto label = AddLabel(canvas, "<b>1</b> < <color=#ff0000>2</color> <color=#zz>\xff é");
  EXPECT_EQ(label->PlainText(), "1 < 2 <color=#zz>\uFFFD é");
  label->rich = false;
  EXPECT_THAT(label->PlainText(), testing::StartsWith("<b>1"));
}

TEST_F(UiTest, AButtonIsClickedOnlyWhenItCanBeReached) {
  const auto holder = AddNode(canvas);
  const auto button = AddButton(holder, "Go", count).At(kCentre);
  CanvasGroup& group = holder.Part<CanvasGroup>();
  const auto cover = AddDimmer(AddCanvas("Over", 1)).Hidden();
  // Resets the count before it clicks, so each result stands for one click.
  const auto clicks_now = [&] {
    clicks = 0;
    Click(button);
    return clicks;
  };
  // Each of these flags alone must be enough to stop the click. It is set back to true before the
  // next round, whose first click proves that the button works again.
  for (bool* needed :
       {&button->interactable, &group.interactable, &group.blocks_pointer, &Service<UiEvents>().enabled}) {
    EXPECT_EQ(clicks_now(), 1);
    *needed = false;
    EXPECT_EQ(clicks_now(), 0);
    EXPECT_FALSE(LookAtScreen().controls.at(0).enabled);
    *needed = true;
  }
  Swipe(CentreOf(button), {5, 5});
  EXPECT_EQ(clicks, 0) << "released elsewhere";
  // The swipe left the pointer at {5, 5}, away from the button. The cover shown next lies under
  // that same point, so the answer changes without any pointer movement.
  EXPECT_FALSE(Service<UiEvents>().IsPointerOverUi());
  cover.object().SetActive(true);
  EXPECT_TRUE(Service<UiEvents>().IsPointerOverUi());
  EXPECT_EQ(clicks_now(), 0);
}

TEST_F(UiTest, AListScrollsByDragAndWheelWithoutClickingItsRows) {
  const auto list = AddScrollList(canvas, "List", 0).At(kCentre).Size(300, 200);
  for (int i = 0; i < 20; ++i) AddListButton(*list->content, std::to_string(i), count).Height(100);
  EXPECT_THAT(Texts(), ElementsAre("0", "1"));
  // The list spans 260 to 460 in height, so the third row has its centre at 210, below the visible
  // part.
  Click(list->content->Child(2));
  EXPECT_EQ(clicks, 0) << "a row that is out of view";

  // The content follows the pointer, so press and release both fall on row 1. It must still count
  // as a drag and not as a click.
  Swipe({640, 300}, {640, 400}, 10);
  const float at_release = list->position;
  RunFor(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(at_release, 100, 15);
  EXPECT_GT(list->position, at_release + 50) << "it glides on";

  Send({Wheel, {0, -100}});
  // Twenty rows of 100 in a view of 200 end at position 1800, so a wheel turn that goes too far
  // stops with the last two rows in view.
  EXPECT_THAT(Texts(), ElementsAre("18", "19"));
  Click(list->content->Child(19));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, FieldsAreEditedByCharacterAndHideAPassword) {
  const auto form = AddColumn(canvas).At(kCentre).Width(400);
  const auto number = AddInputField(form, "Yards", InputField::Content::Decimal);
  const auto password = AddInputField(form, "Password", InputField::Content::Password);
  std::vector<std::string> heard;
  number->on_end_edit = password->on_submit = [&](const std::string& text) { heard.push_back(text); };
  EXPECT_THAT(Texts(), ElementsAre("Yards", "Password"));

  Click(number);
  // The "x", the second point and the later minus are refused one by one, which leaves "-1.52".
  // Tab then ends this edit and moves on to the password.
  Send({.kind = InputEvent::Kind::Text, .text = "-1x.5.-2"});
  Key("Tab");
  Send({.kind = InputEvent::Kind::Text, .text = "aßéz"});
  // Left puts the caret before "z", Backspace removes the whole two-byte "é", and Home with Delete
  // removes "a". Return submits "ßz" and ends the edit, so the last Backspace changes nothing.
  for (const char* key : {"Left", "Backspace", "Home", "Delete", "Return", "Backspace"}) Key(key);
  EXPECT_THAT(heard, ElementsAre("-1.52", "ßz"));
  EXPECT_THAT(Texts(), ElementsAre("-1.52", "••"));
}

TEST_F(UiTest, DropdownAndSliderReportWhatIsChosen) {
  std::vector<float> heard;
  const auto hear = [&](auto value) { heard.push_back(static_cast<float>(value)); };
  const auto dropdown = AddDropdown(canvas, "Level", {"Low", "High"}, hear).At(kBottom).Width(300);
  Click(dropdown);
  EXPECT_GT(CentreOf(*dropdown->OpenRow(1)).y, Theme::kTouchSize)
      << "it opens upward where there is no room below";
  Click(*dropdown->OpenRow(1));
  // "Low" is gone as well, so choosing a row has closed the list.
  EXPECT_THAT(Texts(), ElementsAre("High"));

  const auto slider = AddSlider(canvas, "Seek", hear).At(kCentre).Width(400);
  slider->max = 10;
  // The press in the middle of the 0 to 10 range reports 5. The drag ends far beyond the right end
  // at 840 and is held at 10; the release adds no further report.
  Swipe(CentreOf(slider), {1200, 100});
  EXPECT_THAT(heard, ElementsAre(1, 5, 10));
}

TEST_F(UiTest, ThePainterDrawsWhatTheLayoutSays) {
  AddShape(canvas, {0, 0, 1});
  // The inset of -50 makes the red shape reach 50 beyond its parent on each side, so the clip
  // alone keeps it out of the pixel at 105.
  AddShape(AddNode(canvas).At(kTopLeft).Size(100, 100).Clip(), {1, 0, 0}).Inset(-50);
  const auto dial = AddShape(canvas, {0, 1, 0}, INFINITY).At(kCentre).Size(200, 200);
  dial->fill = Image::Fill::Clockwise;
  dial->fill_amount = 0.75f;
  const auto picture = AddPicture(canvas).At(kBottomLeft).Size(400, 100);
  // One yellow and one cyan pixel. Fitted into 400 by 100 the picture is 200 by 100 and centred,
  // from x = 100 to 300; mirroring puts cyan on the left.
  picture->texture = Texture::FromPixels({{2, 1}, {255, 255, 0, 255, 0, 255, 255, 255}});
  picture->mirror = true;
  AddBoldLabel(canvas, "I").FontSize(200).At(kTopRight).Size(200, 300).Align(kCentre).Tint({1, 0, 1});

  EXPECT_LE(DrawOffscreen().draw_calls, 5);
  const Pixels pixels = ReadOffscreen();
  // Rows are counted from the top here, unlike the layout, which counts from the bottom. The dial
  // is centred at 640, 360 with a radius of 100, so 735, 265 lies about 134 away, outside the
  // circle.
  const std::tuple<int, int, uint32_t, const char*> expected[] = {
      {95, 95, 0xff0000, "inside the clip"},        {105, 95, 0x0000ff, "beyond the clip"},
      {690, 310, 0x00ff00, "the first quarter"},    {590, 410, 0x00ff00, "the third quarter"},
      {590, 310, 0x0000ff, "the last quarter"},     {735, 265, 0x0000ff, "a rounded corner"},
      {110, 670, 0x00ffff, "the mirrored picture"}, {90, 670, 0x0000ff, "beside the contained picture"},
      {1180, 150, 0xff00ff, "a letter's stem"},     {1180, 60, 0x0000ff, "above the letter"}};
  for (const auto& [x, y, color, what] : expected) {
    const uint8_t* pixel = &pixels.rgba.at(4 * (y * pixels.size.x + x));
    EXPECT_EQ(static_cast<uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]), color) << what;
  }
}

// A hidden screen, or the next scene, may go on holding a picture that is no longer drawn; it must not keep
// the picture's GPU copy for as long as it does.
TEST_F(UiTest, AnUndrawnPictureGivesBackItsMemoryAndIsReadAgainWhenShown) {
  const auto picture = AddPicture(canvas, "UI/Logo").At(kCentre).Size(640, 200).Hidden();
  DrawOffscreen();
  // Taken after a drawing without the picture, so that whatever else is uploaded is part of the
  // baseline.
  const int64_t without = Texture::UploadedBytes();
  const auto show = [&] {
    picture.object().SetActive(true);
    DrawOffscreen();
    EXPECT_GT(Texture::UploadedBytes(), without);
    return ReadOffscreen().rgba;
  };
  const std::vector<uint8_t> shown = show();

  picture.Hidden();
  // The widget keeps its hold on the picture all this time; going undrawn for these frames has to
  // be enough to release the upload.
  for (int frame = 0; frame < 40; ++frame) DrawOffscreen();
  EXPECT_EQ(Texture::UploadedBytes(), without);
  // Equal pixels show that the picture was uploaded again in full, not left blank.
  EXPECT_EQ(show(), shown);
}

}  // namespace
}  // namespace tevra
