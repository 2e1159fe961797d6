/*
 * Turns random draws into one user action on the running game. The kind of move is drawn first,
 * then a point, then whatever else that move needs, and a drawn step of time ends the action. All
 * choices come from the caller's Random, so its state and what is on the screen decide the action.
 */
#include "soak/monkey.h"

namespace tevra {
namespace {

constexpr std::array kKeys{"Escape", "Return", "Tab",  "Backspace", "Delete", "Space", "Left", "Right",
                           "Up",     "Down",   "Home", "End",       "C",      "V",     "S",    "F4"};
constexpr std::array kHeldKeys{"Left Shift", "Left Ctrl", "Left Alt"};
constexpr std::array kTexts{"a",           "GUN TRIPS", "7",   "-1",       "99999999999999999999",
                            "1e99",        "nan",       "../", "{}%s\"\\", "é漢🏈",
                            "a@b.example", "Passw0rd!", " "};
// Zero fills three of the nine places, so about one action in three has no pause after it.
constexpr std::array kPauses{0.0, 0.0, 0.0, 0.02, 0.05, 0.1, 0.25, 0.5, 1.0};
constexpr float kLongestDrag = 0.4f;
constexpr float kMostNotches = 8;

enum class Move { TapControl, TapAnywhere, DragControl, DragAnywhere, Wheel, Key, Type };
using enum Move;
/// Controls come up most often, since they lead to other screens.
constexpr std::array kMoves{TapControl,   TapControl,   TapControl,  TapControl,  TapControl,
                            TapControl,   TapControl,   TapAnywhere, TapAnywhere, DragControl,
                            DragAnywhere, DragAnywhere, Wheel,       Key,         Type};

Vec2 AnyPoint(Random& random) { return ScreenSize() * Vec2{random.Float(0, 1), random.Float(0, 1)}; }

Vec2 AnyControl(Random& random) {
  std::vector<SeenControl> controls = LookAtScreen().controls;
  // Now and then one that is switched off or covered.
  if (random.Int(0, 10) > 0) std::erase_if(controls, [](const SeenControl& seen) { return !seen.enabled; });
  // The list can be empty, above all once the disabled ones are dropped, and AnyOf would then
  // index past its end.
  return controls.empty() ? AnyPoint(random) : AnyOf(controls, random).rect.Centre();
}

Gesture AnyGesture(Vec2 from, Random& random) {
  Gesture gesture{from, AnyPoint(random), random.Float(0, kLongestDrag)};
  // The two draws are independent: one drag in six uses the right button, one in six holds a key,
  // and about one in 36 does both.
  if (random.Int(0, 5) == 0) gesture.button = PointerButton::Right;
  if (random.Int(0, 5) == 0) gesture.hold = {AnyOf(kHeldKeys, random)};
  return gesture;
}

}  // namespace

void ActAtRandom(Driver& game, Random& random) {
  const Move move = AnyOf(kMoves, random);
  // Key and Type draw a point too, though they do not use it. Skipping that draw would shift all
  // later ones for the same seed.
  const Vec2 point = move == TapControl || move == DragControl ? AnyControl(random) : AnyPoint(random);
  switch (move) {
    case TapControl:
    case TapAnywhere: game.Tap(point); break;
    case DragControl:
    case DragAnywhere: game.Drag(AnyGesture(point, random)); break;
    case Wheel: game.Wheel(point, random.Float(-kMostNotches, kMostNotches)); break;
    case Key: game.Key(AnyOf(kKeys, random)); break;
    case Type: game.Type(AnyOf(kTexts, random)); break;
  }
  game.Step(AnyOf(kPauses, random));
}

}  // namespace tevra
