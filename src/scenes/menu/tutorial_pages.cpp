// The first-run pages. They lie beside the mode buttons and block none of them.
#include "frontend/effects/fades.h"
#include "frontend/effects/scroll_strip.h"
#include "frontend/loading_screen.h"
#include "frontend/tutorial.h"
#include "frontend/ui_manager.h"
#include "scenes/menu/menu.h"

namespace tevra {
namespace {

// The panel is this wide plus a large gap on each side. Its padding takes those gaps away again,
// so the window inside is exactly one page wide.
constexpr float kPageWidth = 636;
constexpr float kPanelHeight = 560;
constexpr float kPictureAspect = 16.0f / 9;
constexpr float kSlideSpeed = 2600;
// Must match the number of pages that AddHowToPlay puts on the strip: the dots, the limits of the
// arrows and the pager's last move are all counted from it.
constexpr int kPageCount = 3;

// Only the height is given and the width follows from 16:9, so 116 gives about 206 and 248 about
// 441, both narrower than a page. Cover fills that box and cuts off what sticks out of it.
Widget<Image> AddIllustration(Object& parent, const std::string& picture, float height) {
  const Widget<Image> image =
      AddPicture(parent, "UI/Tutorial/" + picture).Size(height * kPictureAspect, height);
  image->fit = Image::Fit::Cover;
  image->radius = Theme::kControlRadius;
  image->border = 1;
  image->border_color = Theme::kLine;
  return image;
}

Object& AddBasicsPage(Object& strip) {
  const auto page = AddColumn(strip, Theme::kGapSmall).Named("Basics").Width(kPageWidth);
  const auto add_step = [&page](const std::string& picture, std::string heading, std::string words) {
    const auto row = AddRow(page).Grow();
    AddIllustration(row, picture, 116);
    const auto column = AddColumn(row, Theme::kGapTiny).Grow().Align(kMiddleLeft);
    AddHeading(column, std::move(heading)).FontSize(32).Tint(Theme::kLightGold);
    AddParagraph(column, std::move(words)).FontSize(20);
  };
  add_step("PickPlay", "1  Call a play", "Tap a playbook, then a play, then a formation.");
  add_step("Snap", "2  Swipe up to snap", "Swipe up on the field, or drag upward with the mouse.");
  add_step("Answer", "3  Name the coverage",
           "The play freezes. Tap the right answer in time to complete the pass.");
  return page;
}

Object& AddPicturePage(Object& strip, const std::string& picture, std::string heading, std::string words) {
  const auto page = AddColumn(strip, Theme::kGapSmall).Named(picture).Width(kPageWidth);
  AddIllustration(page, picture, 248);
  AddHeading(page, std::move(heading)).FontSize(32).Tint(Theme::kLightGold).Align(kCentre);
  AddParagraph(page, std::move(words)).FontSize(20).Align(kCentre);
  return page;
}

// The arrows drive the pager, and the pager reports back through on_page, which is the one place
// where arrows and dots are updated.
void AddPagerControls(Object& panel, ScrollClass& pager, Tutorial& tutorial) {
  constexpr float kDot = 12;
  const auto row = AddRow(panel);
  const Widget<Button> previous = AddIconButton(row, "chevron-left", Calls(pager, &ScrollClass::ScrollLeft));
  const auto dots = AddRow(row, Theme::kGapSmall);
  // on_page finds the dots by child index, so nothing else may be added to this row.
  for (int i = 0; i < kPageCount; ++i) AddShape(dots, {}, kDot).Size(kDot, kDot);
  const Widget<Button> next = AddIconButton(row, "chevron-right", Calls(pager, &ScrollClass::ScrollRight));
  AddSpacer(row);
  AddPrimaryButton(row, "Continue", Calls(tutorial, &Tutorial::Dismiss)).Width(220);
  // Takes the page's index, counted from 0. Page 0 turns the left arrow off, page 2 the right one,
  // and page 1 leaves both on. The handler outlives this call, so it holds its own copies of the
  // widgets.
  pager.on_page = [previous = previous.Named("PreviousPage"), next = next.Named("NextPage"), dots](int page) {
    previous->interactable = page > 0;
    next->interactable = page < kPageCount - 1;
    for (int i = 0; i < kPageCount; ++i)
      Edit(dots.object().Child(i)).Tint(i == page ? Theme::kLightGold : Theme::kLine);
  };
  // The dots were made without a colour and the pager has not moved yet, so the state of the first
  // page is set by hand.
  pager.on_page(0);
}

// Reads the first picture of Pose1, so the pose lists must be filled before this is called.
void AddHowToPlay(Tutorial& tutorial, Object& parent) {
  const Widget<Image> panel =
      AddPanel(parent, "Tuto").At(kCentre).Size(kPageWidth + 2 * Theme::kGapLarge, kPanelHeight);
  panel.Column(Theme::kGapSmall).Pad(Theme::kGapLarge, Theme::kGap);
  // Both ends of the gradient become opaque, so nothing behind the panel shows through. AddPanel
  // must have given it a gradient.
  panel->color.a = panel->gradient->a = 1;
  tutorial.Tuto = panel;
  const auto head = AddRow(panel).Height(Theme::kTouchSize);
  AddTitle(head, "How to play").FontSize(50).Grow();
  tutorial.Image_Pose1 = AddPicture(head, tutorial.Pose1.front()).Size(72, 72);

  // The strip is wider than the window, which clips it to one page while the pager moves the strip
  // sideways.
  const auto strip = AddRow(AddNode(panel, "Window").Grow().Clip(), Theme::kGapLarge).DockLeft(0);
  tutorial.Scene1 = AddBasicsPage(strip);
  AddPicturePage(strip, "Read", "Read the safeties first",
                 "Count the deep defenders. Then see whether the others follow a man or drop into a zone.");
  tutorial.ScenesLast = AddPicturePage(strip, "Season", "Win the championship",
                                       "A season takes your team through the schedule and the play-offs. Its "
                                       "coach room has a lesson on each coverage.");
  ScrollClass& pager = panel.Part<ScrollClass>();
  pager.ContentObject = strip.rect();
  // One move is a page and the gap after it. Without the gap, the second page would stop one gap
  // off its place and the third two.
  pager.ScrollAmount = kPageWidth + Theme::kGapLarge;
  pager.ScrollSpeed = kSlideSpeed;
  pager.MaxMoveCount = kPageCount - 1;
  AddPagerControls(panel, pager, tutorial);
}

/// A golden tag on the top edge of a control, or on its bottom edge where something lies close above it.
Widget<Image> AddTag(Object& control, std::string name, std::string words, bool below = false) {
  const Widget<Image> tag = AddStrip(control, Theme::kLightGold).Named(std::move(name)).Floating();
  // The tag's middle, not its edge, is pinned 2 units inside the control's border, so the tag
  // straddles that border.
  below ? tag.At(kBottomLeft, kMiddleLeft, {Theme::kGap, 2})
        : tag.At(kTopLeft, kMiddleLeft, {Theme::kGap, -2});
  tag.Row(Theme::kGapSmall).Pad(Theme::kGap, Theme::kGapTiny);
  AddOverline(tag, std::move(words)).Tint(Theme::kNight).FontSize(20);
  return tag;
}

}  // namespace

// Uses the first picture of Pose5, which BuildTutorial puts there, so BuildTutorial has to run
// first. The tags and the dialog are hung on controls that must exist by then.
void BuildAccountHints(const MenuParts& menu) {
  Tutorial& tutorial = menu.tutorial;
  tutorial.Scene3 = AddTag(*menu.ui.LogInButton, "Scene3", "Log in here").Hidden();
  // The link is found by name and dereferenced at once, so this text must match the name that the
  // link has in the login panel.
  Object& sign_up_link = *menu.modes.loginPanel->FindBelow("Create an account");
  tutorial.Scene4 = AddTag(sign_up_link, "Scene4", "Or sign up", true).Hidden();
  tutorial.Scene4_Back1 = AddIcon(*tutorial.Scene4, "chevron-up", 18).Tint(Theme::kNight);
  tutorial.Scene4_Back2 = AddIcon(*tutorial.Scene4, "user", 18).Tint(Theme::kNight);
  const Dialog success = AddDialog(*menu.modes.modeSelectionPanel, "SignupSuccess", "Welcome to the team");
  tutorial.Image_Pose5 = AddPicture(success.body, tutorial.Pose5.front()).Height(200);
  tutorial.welcome_note = AddParagraph(success.body, "").Align(kCentre);
  AddPrimaryButton(success.buttons, "Continue", Calls(tutorial, &Tutorial::EndAccountSteps));
  tutorial.SignupSuccess = success.root;
}

void BuildTutorial(const MenuParts& menu, Object& parent) {
  Tutorial& tutorial = menu.tutorial;
  int pose = 0;
  // Each list gets the path with its own number: Pose1 gets UI/Tutorial/Pose1, and so on up to
  // Pose5. This comes before AddHowToPlay, which reads Pose1.
  for (Tutorial::Pictures* pictures :
       {&tutorial.Pose1, &tutorial.Pose2, &tutorial.Pose3, &tutorial.Pose4, &tutorial.Pose5}) {
    pictures->push_back(fmt::format("UI/Tutorial/Pose{}", ++pose));
  }
  tutorial.TutorialGame = AddNode(parent, "TutorialGame");
  AddHowToPlay(tutorial, *tutorial.TutorialGame);
  // These two tags hang on the mode buttons and not on TutorialGame, so hiding that node leaves
  // them in view. Tutorial therefore gets a reference to each.
  tutorial.QuickMode = AddTag(menu.modes.QuickGameButton->object(), "QuickMode", "Start here");
  tutorial.SeasonMode = AddTag(menu.ui.seasonModeButton->object(), "SeasonMode", "When you are ready");
}

}  // namespace tevra
