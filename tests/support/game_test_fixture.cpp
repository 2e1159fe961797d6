/*
 * Lets a test play the game as a person would: it looks at what is on the screen, taps, scrolls,
 * types, and steps the game on until something it expects is there. The waiting methods and the
 * taps all go through WaitUntil, which alternates a look with a short step and throws a
 * description of the screen when time runs out. Finding controls likewise goes through
 * FindControl. Start has to come before anything that steps, taps or looks, since those act on the
 * running game.
 */
#include "support/game_test.h"

#include <cstdlib>

#include "platform/ui.h"

namespace tevra {
namespace {

constexpr double kSecondsBetweenLooks = 0.05;
// Long enough for entrances to end, so that a picture shows the screen at rest.
constexpr double kSettlingSeconds = 0.5;
// Canvas units. Texts are authored at 18 or more, and may give a little to fit.
constexpr float kSmallestText = 15;

// The height that two lines share must exceed half their mean size to count. Two lines of size 20
// may share up to 10 units of height before they overlap.
bool Overlap(const SeenText& a, const SeenText& b) {
  // A line's box is higher than its letters.
  const Vec2 shared = a.rect.Within(b.rect).Size();
  return shared.x > 1 && shared.y > (a.size + b.size) / 4;
}

}  // namespace

GameTest::GameTest() : config(ConfigFor({.data_dir = data_dir.path(), .settings = {{"server", ""}}})) {}

// Quits first, so that the old game's aborted steps are checked before emplace replaces it.
void GameTest::Start(const std::string& scene) {
  Quit();
  game.emplace(config, scene);
}

void GameTest::Quit() {
  // Makes a second Quit, or one before the first Start, do nothing.
  if (!game) return;
  // Read before the reset, which destroys the engine that holds the list. EXPECT lets the reset go
  // ahead even when the check fails.
  EXPECT_THAT(game->engine().first_aborted_steps, testing::IsEmpty());
  game.reset();
}

void GameTest::OpenMenu() {
  Start();
  Tap("Start");
}

void GameTest::Step(double seconds) { game->Step(seconds, realtime); }

// The condition is looked at before the first step, so one that already holds costs no game time.
// The limit counts stepped seconds, not the wall clock: with 0.1 there are looks at 0, 0.05 and
// 0.1, and then it throws. The condition runs exactly once a look, which Tap and ScrollTo rely on,
// as theirs have side effects.
void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds, const std::string& what) {
  for (double waited = 0; !condition(); waited += kSecondsBetweenLooks) {
    if (waited >= seconds) {
      Shot(fmt::format("stuck_{}", testing::UnitTest::GetInstance()->current_test_info()->line()));
      throw std::runtime_error(
          fmt::format("waited {} s in vain for {}\n{}", seconds, what, DescribeScreen()));
    }
    Step(kSecondsBetweenLooks);
  }
}

void GameTest::WaitFor(const std::string& text, double seconds) {
  WaitUntil([&] { return Sees(text); }, seconds, fmt::format("the text \"{}\"", text));
}

void GameTest::WaitForScene(const std::string& scene, double seconds) {
  WaitUntil([&] { return Service<Scenes>().ActiveName() == scene; }, seconds, "the scene " + scene);
}

SeenControl GameTest::WaitForControl(const std::string& control, double seconds) {
  WaitUntil([&] { return CanTap(control); }, seconds, fmt::format("the control \"{}\"", control));
  // No frame runs between the last look and this one, so the control is still there to
  // dereference.
  return *FindControl(control);
}

bool GameTest::Sees(std::string_view text) {
  return std::ranges::any_of(LookAtScreen().texts,
                             [text](const SeenText& seen) { return seen.text.find(text) != text.npos; });
}

std::optional<SeenControl> GameTest::FindControl(std::string_view control) {
  std::optional<SeenControl> found;
  for (const SeenControl& seen : LookAtScreen().controls) {
    // An enabled match beats a disabled one, and a later match beats an earlier one of the same
    // kind. Off, on, off gives the middle one. CanTap depends on this: it is false only if no
    // match is enabled.
    if ((seen.name == control || seen.label == control) && (seen.enabled || !found || !found->enabled))
      found = seen;
  }
  return found;
}

bool GameTest::CanTap(std::string_view control) {
  const std::optional<SeenControl> found = FindControl(control);
  return found && found->enabled;
}

std::string GameTest::DescribeScreen() {
  const View view = LookAtScreen();
  std::string description = "scene: " + view.scene + "\ntexts:";
  for (const SeenText& text : view.texts) description += fmt::format(" \"{}\"", text.text);
  description += "\ncontrols:";
  for (const SeenControl& control : view.controls) {
    description += fmt::format(" {}[{}]{}", control.name, control.label, control.enabled ? "" : "(off)");
  }
  return description;
}

void GameTest::Tap(const std::string& control, double seconds) {
  // A control that is still sliding would be gone from under the finger.
  std::optional<Area> before;
  std::optional<SeenControl> found;
  const auto is_at_rest = [&] {
    found = FindControl(control);
    const bool ready = found && found->enabled;
    // Keeps this look's place and takes out the last one's. A look at which the control is missing
    // or disabled clears it, so two ready looks in a row are needed before a tap.
    const std::optional<Area> was = std::exchange(before, ready ? std::optional(found->rect) : std::nullopt);
    // A control 40 high may have moved by less than 5 since the last look.
    return ready && was && glm::distance(was->Centre(), found->rect.Centre()) < found->rect.Size().y / 8;
  };
  WaitUntil(is_at_rest, seconds, fmt::format("the control \"{}\"", control));
  game->Tap(found->rect.Centre());
}

// Unless the control can be tapped already, turns the wheel far one way, then back by one notch a
// look until it can.
void GameTest::ScrollTo(const std::string& control, const std::string& list) {
  constexpr float kAllTheWay = 1000;
  const Vec2 centre = WaitForControl(list).rect.Centre();
  if (!CanTap(control)) game->Wheel(centre, kAllTheWay);
  // The comma turns the wheel and then yields false, so WaitUntil steps the game before it looks
  // again.
  WaitUntil([&] { return CanTap(control) || (game->Wheel(centre, -1), false); }, kPatience,
            control + " in " + list);
}

void GameTest::TypeInto(const std::string& field, const std::string& text) {
  Tap(field);
  Key("End");
  // Counts characters, not bytes, as one Backspace is sent for each: "é" is two bytes but one key
  // press. The count is taken once, before anything is deleted, and needs the tap to have focused
  // the field.
  for (size_t left = DecodeUtf8(Service<UiEvents>().Focused()->text).size(); left > 0; --left)
    Key("Backspace");
  Type(text);
}

void GameTest::Shot(const std::string& name) {
  const char* folder = std::getenv("TEVRA_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  game->Shot(std::filesystem::path(folder) / (name + ".png"));
}

void GameTest::CheckLayout(const std::string& name) {
  Step(kSettlingSeconds);
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    const std::string title = fmt::format("{}_{}x{}", name, size.x, size.y);
    game->engine().Resize(size);
    game->Frame();
    Shot(title);
    // Looked at only after a frame at the new size, since the texts are compared as laid out for
    // it.
    const std::vector<SeenText> texts = LookAtScreen().texts;
    for (size_t i = 0; i < texts.size(); ++i) {
      // Dividing by the scale gives canvas units: at a scale of 2, a text of size 30 counts as 15
      // and just passes.
      EXPECT_GE(texts[i].size / CanvasScale(), kSmallestText) << title << ": " << texts[i].text;
      // Stopping below i compares each pair once, and no text with itself.
      for (size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(Overlap(texts[i], texts[j])) << title << ": " << texts[i].text << " / " << texts[j].text;
      }
    }
  }
  // Later steps of the test go on at the configured size.
  game->engine().Resize(config.screen_size);
}

}  // namespace tevra
