#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "field/rig/player_parts.h"

namespace tevra {

/// A play, and the situation in which it is called.
struct PlayCall {
  EnumData::typeOfPlays book = EnumData::typeOfPlays::ThreeStep;
  std::string play;
  std::string formation_play;
  bool under_centre = false;

  int yard_line = -20;
  BallHashPos hash = BallHashPos::MIDDLE;
  EnumData::typesOfDifficulty level = EnumData::typesOfDifficulty::Rookie;
  EnumData::typesOfView view = EnumData::typesOfView::BOXVIEW;
  bool first_half = true;
};

std::string Describe(const PlayCall& call);

/// Acts single plays in the running match scene, one after another, without the match that would lie between
/// them. A step that never comes throws.
class PlayStage {
 public:
  explicit PlayStage(Driver& game);

  /// Every formation play of the playbook, in the default situation.
  static std::vector<PlayCall> AllCalls();
  /// Any of them, in any situation.
  static PlayCall DrawCall(Random& random);
  /// Both teams, the offence first.
  static std::vector<AllPlayerScriptRef*> Players();

  /// Calls off whatever is on the field, and places both teams. The match draws the coverage.
  void LineUp(const PlayCall& call);
  /// Snaps as soon as the centre is ready, and runs until the question opens.
  void RunToQuestion();
  /// Settles the outcome as an answer would, and unfreezes the field a second later.
  void Answer(EventState outcome);
  /// Until the whistle or a touchdown. Gives the seconds that it took.
  double RunToEnd();

  void Run(double seconds);
  double RunUntil(const std::function<bool()>& done, double most_seconds, const char* what);

  /// Called after every frame that the stage runs.
  std::function<void()> watch;

 private:
  void Frame();

  Driver& game_;
};

}  // namespace tevra
