/*
 * Runs the moving parts of the menu for set times and checks where they are: the pager, the
 * sliding buttons, the glowing text, the late image and the navigator between screens. Each test
 * builds the few objects it needs, without a menu scene. Positions are read both during a movement
 * and after it, since the timing is under test as well as the end.
 */
#include "frontend/effects/fades.h"
#include "frontend/effects/scroll_strip.h"
#include "frontend/menu_windows.h"
#include "frontend/screen_navigation.h"
#include "support/engine_test.h"

namespace tevra {
namespace {

using Effects = EngineTest;

TEST_F(Effects, ThePagerTakesPressesInTurnAndEndsExactlyOnAPage) {
  // Presses beyond either end have no effect: RRRLLLLR goes through pages 1, 2, 2, 1, 0, 0, 0 and
  // 1.
  for (const auto& [presses, page] : {std::pair("L", 0), {"RRR", 2}, {"RL", 0}, {"RRRLLLLR", 1}}) {
    ScrollClass& pager = Object::Create("Pager").Add<ScrollClass>();
    pager.ContentObject = Rect::Of(pager.object());
    pager.ScrollAmount = 100;
    // A page of 100 takes about 0.137 seconds at this speed, which need not end on a frame. The
    // exact offsets below hold only if the last step stops at the page.
    pager.ScrollSpeed = 730;
    pager.MaxMoveCount = 2;
    for (const char press : std::string_view(presses))
      press == 'L' ? pager.ScrollLeft() : pager.ScrollRight();
    RunFor(2);
    EXPECT_EQ(pager.MoveCount, page) << presses;
    EXPECT_EQ(pager.ContentObject->offset.x, -100 * page) << presses;
    EXPECT_FALSE(pager.Transitioning);
  }
}

TEST_F(Effects, ButtonsSlideInOneAfterAnotherWithAnOvershoot) {
  MenuScript& menu = Object::Create("Menu").Add<MenuScript>();
  menu.ButtonsParent = menu.object();
  // The references stay bound to the offsets of the nodes, so each check below reads the position
  // of that moment.
  const float& first = AddNode(menu.object())->offset.x;
  const float& second = AddNode(menu.object())->offset.x;
  menu.SetStartPositions();
  menu.SetFinalPosition();
  RunFor(0.25);
  EXPECT_LT(first, 200);
  // The second button has not left its start while the first is well on its way.
  EXPECT_EQ(second, 530);
  RunFor(0.12);
  // The first button is now beyond its resting place at 0.5, and has come back to it by the next
  // check.
  EXPECT_LT(first, -10);
  RunFor(1);
  EXPECT_EQ(Vec2(first, second), Vec2(0.5f));
  menu.MoveAllButtonsOut();
  RunFor(0.4);
  EXPECT_EQ(Vec2(first, second), Vec2(520));
}

TEST_F(Effects, ATextPulsesBetweenItsLimitsAndAnImageFadesInLate) {
  Object& object = Object::Create("Glow");
  const Text& text = object.Add<Text>();
  Image& image = object.Add<Image>();
  image.color.a = 0;
  object.Add<FoodGlow>();
  object.Add<imageFadingScript>();
  RunFor(2.4);
  EXPECT_EQ(image.color.a, 0);
  // The set is sorted, so its two ends are the lowest and the highest opacity seen.
  std::set<float> opacities;
  for (int i = 0; i < 185; ++i) {
    Frames(1);
    opacities.insert(text.color.a);
  }
  EXPECT_NEAR(*opacities.begin(), 0.36, 0.015);
  EXPECT_NEAR(*opacities.rbegin(), 0.89, 0.015);
  EXPECT_EQ(image.color.a, 1);
}

TEST_F(Effects, TheNavigatorStepsBackAndHoldsTheMatchUntilAsked) {
  Service<Scenes>().Register("Game", 2, [] {});
  ScreenNavigation& navigator = Object::Create("Navigator").Add<ScreenNavigation>();
  for (int i = 0; i < 4; ++i) navigator.Screens.push_back(AddNode(navigator.object()).Hidden());
  navigator.ChangeScreen(3);
  // Going back from 3 leads to 2, from 2 to 0 without a stop at 1, and from 0 nowhere.
  for (const int screen : {2, 0, 0}) {
    navigator.GoBackButton();
    EXPECT_TRUE(navigator.Screens[screen]->IsActive());
    EXPECT_EQ(std::ranges::count_if(navigator.Screens, [](auto each) { return each->IsActive(); }), 1);
  }
  Frames(10);
  ScreenNavigation::instance()->ChangeScene();
  Frames(1);
  EXPECT_EQ(Service<Scenes>().ActiveName(), "Game");
}

}  // namespace
}  // namespace tevra
