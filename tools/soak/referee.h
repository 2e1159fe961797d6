#pragma once

#include <string>

#include "match/game_controller.h"

namespace tevra {

/// What has been played. Plain numbers, so that processes can share it.
struct Tally {
  int matches = 0;
  int seasons = 0;
  int snaps = 0;
  int resumes = 0;
  int replays = 0;
  int random_inputs = 0;
  int accounts = 0;
  /// Team bundles and videos that came from the server.
  int downloads = 0;
  double game_seconds = 0;

  Tally& operator+=(const Tally& other);
};

/// Looks at the match in every frame, and notes the first thing that must never happen. He outlasts a restart
/// of the game, so his rules also hold across a save.
class Referee {
 public:
  explicit Referee(Tally& tally) : tally_(tally) {}

  void Watch();
  /// The match that was seen last has been saved, and the next one has to continue it.
  void ExpectResume() { resume_due_ = true; }
  bool IsResumeDue() const { return resume_due_; }

  /// Empty while all is well.
  const std::string& fault() const { return fault_; }
  /// Of every frame of every match so far.
  uint64_t digest() const { return digest_; }

 private:
  struct Moment {
    int user_score = 0;
    int opponent_score = 0;
    int quarter = 0;
    bool snapped = false;
    bool kicking = false;
    bool over = false;
  };

  void Require(bool holds, const char* rule);
  void CheckOpening();
  void CheckSnap();
  void CheckUserPoints(int points);
  void CheckOpponentPoints(int points);

  Tally& tally_;
  Ref<GameController> match_;
  Moment before_;
  int last_snaps_down_ = 0;
  bool play_has_scored_ = false;
  bool extra_point_due_ = false;
  bool resume_due_ = false;
  std::string fault_;
  uint64_t digest_ = 0;
};

}  // namespace tevra
