#pragma once

#include <functional>
#include <optional>

#include "driver/driver.h"
#include "platform/core/random.h"

namespace tevra {

/// How a scripted player behaves. Each number is a chance in 100.
struct Habits {
  int right_answers = 85;
  /// Lets the answer clock run out.
  int no_answers = 0;
  /// Accepts a punt or a field goal that is offered.
  int kicks = 80;
  /// For each thing that he does: first waits for a delay of game, or takes a timeout.
  int dawdles = 0;
  int timeouts = 0;
  bool skips_intro = true;
  /// He answers within this many seconds.
  float response_time = 2;

  static Habits Well() { return {}; }
  static Habits Badly() { return {.right_answers = 25, .kicks = 60}; }
  static Habits Late() { return {.right_answers = 60, .no_answers = 50, .dawdles = 3, .response_time = 6}; }
};

/// Plays a match as a person does: he looks at the screen, taps and swipes. All he takes from the game itself
/// is the question's right answer. He has his own generator, so the same two seeds give the same match.
class MatchPlayer {
 public:
  explicit MatchPlayer(Driver& game, Habits player_habits = {}, uint64_t seed = 1)
      : habits(player_habits), game_(game), random_(seed) {}

  /// Does the next thing that the screen asks for, or waits a moment when it asks for nothing.
  /// Throws when it has asked for nothing for a minute.
  void Act();
  /// Plays until the condition holds, which is tested between actions and in every frame of a wait. False
  /// when the match was left first. Throws when a match goes on for hours.
  bool PlayUntil(std::function<bool()> condition);
  /// Until the match scene has gone.
  void PlayToEnd() {
    PlayUntil([] { return false; });
  }
  /// Through the pause menu, which must be within reach.
  void SaveAndLeave();

  Habits habits;

 private:
  bool Chance(int in_100) { return random_.Int(0, 100) < in_100; }
  void Wait(double seconds);
  bool Interrupted() const { return until_ && until_(); }
  /// The controls with that name that can be tapped.
  std::vector<SeenControl> Controls(std::string_view name) const;
  /// Taps one of them, drawn at random. False when there is none.
  bool TapAny(std::string_view name);
  bool IsAskedToSnap() const;
  bool MakeDecision();
  bool Answer();
  bool Snap();

  Driver& game_;
  Random random_;
  View view_;
  std::function<bool()> until_;
  double idle_seconds_ = 0;
};

}  // namespace tevra
