/*
 * Follows a match frame by frame and holds it to the rules of football. Watch compares the match
 * with a snapshot of the frame before, passes each new snap or change of score to its check, then
 * renews the snapshot and folds the frame into the digest. The checks share flags that carry from
 * one event to a later one, such as the extra point that a touchdown makes due. A broken rule does
 * not stop anything here: it is noted for the caller to read.
 */
#include "soak/referee.h"

#include <bit>

#include "match/match_context.h"
#include "match/rules/periods.h"

namespace tevra {
namespace {

// The rules of football, kept apart from the game's own constants so that a slip there is seen here.
constexpr int kTouchdown = 6;
constexpr int kFieldGoal = 3;
constexpr int kExtraPoint = 1;
constexpr int kDowns = 4;
constexpr int kDeepestSpot = 49;
constexpr float kSideline = 26.67f;
/// The centre holds the ball a little off its spot.
constexpr float kSpotTolerance = 2;
constexpr uint64_t kDigestPrime = 0x100000001b3;

/// The final statistics are on the screen.
bool IsOver(const GameController& match) {
  // A level score after the final quarter is not the end, so such a match is not counted until one
  // side leads.
  return match.CurrentQuarter > kFinalQuarter && match.HalftimeScreen->IsActive() &&
         match.PlayerTeamScore != match.AI_TeamScore;
}

}  // namespace

// Adds field by field, so a new counter has to be added here too, or the soak's total would miss
// it.
Tally& Tally::operator+=(const Tally& other) {
  matches += other.matches;
  seasons += other.seasons;
  snaps += other.snaps;
  resumes += other.resumes;
  replays += other.replays;
  random_inputs += other.random_inputs;
  accounts += other.accounts;
  downloads += other.downloads;
  game_seconds += other.game_seconds;
  return *this;
}

void Referee::Watch() {
  tally_.game_seconds += RealDeltaTime();
  if (!GameController::Instance) return;
  const GameController& match = *GameController::Instance;
  if (!match_) {
    match_ = GameController::Instance;
    CheckOpening();
  } else {
    if (match.BallSnapped && !before_.snapped) CheckSnap();
    // A score that falls is caught as well: from 7 to 6 gives -1, which matches no kind of score
    // and breaks the last rule of CheckUserPoints.
    if (const int points = match.PlayerTeamScore - before_.user_score) CheckUserPoints(points);
    if (const int points = match.AI_TeamScore - before_.opponent_score) CheckOpponentPoints(points);
    const int quarters = match.CurrentQuarter - before_.quarter;
    Require(quarters == 0 || quarters == 1, "quarters follow one another");
    if (IsOver(match) && !before_.over) ++tally_.matches;
    // While the opponent has the ball the user's last series is over. The next one may score before its first
    // snap, as a field goal in the last seconds of a half does.
    if (match.IsAiPlaying) play_has_scored_ = false;
  }
  // Renewed only after the checks, which need the values of the frame before. It stays as it is
  // while no match runs, so CheckOpening can still compare a resumed score with it.
  before_ = {match.PlayerTeamScore, match.AI_TeamScore, match.CurrentQuarter,
             match.BallSnapped,     match.Iskicking,    IsOver(match)};

  const Vec3 ball = BallPosition();
  // One infinite or NaN coordinate makes the whole sum infinite or NaN, so a single test covers
  // all three.
  Require(std::isfinite(ball.x + ball.y + ball.z), "the ball is somewhere");
  for (const int value :
       {match.PlayerTeamScore, match.AI_TeamScore, match.CurrentDown, match.CurrentYardLine,
        std::bit_cast<int>(ball.x), std::bit_cast<int>(ball.y), std::bit_cast<int>(ball.z)}) {
    // Multiplying after each value makes their order count. The ball goes in by its exact bits, so
    // the slightest drift between two runs gives another digest.
    digest_ = (digest_ ^ static_cast<uint64_t>(value)) * kDigestPrime;
  }
}

void Referee::Require(bool holds, const char* rule) {
  if (holds || !fault_.empty()) return;
  const Vec3 ball = BallPosition();
  fault_ =
      fmt::format("broken: {} (quarter {}, {}-{} after {}-{}, down {} at {}, {}, ball {:.1f} {:.1f} {:.1f})",
                  rule, match_->CurrentQuarter, match_->PlayerTeamScore, match_->AI_TeamScore,
                  before_.user_score, before_.opponent_score, match_->CurrentDown, match_->CurrentYardLine,
                  NameOf(match_->CurrentEvent), ball.x, ball.y, ball.z);
}

void Referee::CheckOpening() {
  // A resumed match keeps the flags from before the save; a new one takes them from its own
  // opening state.
  if (!std::exchange(resume_due_, false)) {
    extra_point_due_ = match_->isTouchDown;
    last_snaps_down_ = match_->CurrentDown;
    return;
  }
  ++tally_.resumes;
  Require(match_->PlayerTeamScore == before_.user_score && match_->AI_TeamScore == before_.opponent_score,
          "a match resumes with the score that was saved");
}

void Referee::CheckSnap() {
  ++tally_.snaps;
  const int down = match_->CurrentDown;
  Require(down >= 1 && down <= kDowns, "a snap is taken on one of four downs");
  // After a snap on second down the next may be on first, second or third, but not on fourth.
  Require(down <= std::exchange(last_snaps_down_, down) + 1, "a play moves the down at most once");
  const Vec3 ball = BallPosition();
  Require(std::abs(match_->CurrentYardLine) <= kDeepestSpot && std::abs(ball.x) < kSideline,
          "the ball is spotted on the field");
  Require(std::abs(ball.z - static_cast<float>(match_->CurrentYardLine)) < kSpotTolerance,
          "the ball is snapped from the line of scrimmage");
  play_has_scored_ = extra_point_due_ = false;
}

void Referee::CheckUserPoints(int points) {
  if (points == kTouchdown) {
    // The user scores towards positive z, beyond 48; the defence's return in CheckOpponentPoints
    // must end below -48.
    Require(match_->BallSnapped && GameController::IsBallCaught && BallPosition().z > kDeepestSpot - 1,
            "a touchdown is a caught ball at the goal line");
    Require(!std::exchange(play_has_scored_, true), "a play scores once");
    extra_point_due_ = true;
  } else if (points == kExtraPoint) {
    // The kick is looked up in the frame before the points appeared. Without one the && stops
    // early, and the extra point stays due.
    Require(before_.kicking && std::exchange(extra_point_due_, false), "one extra point follows a touchdown");
  } else {
    Require(points == kFieldGoal && before_.kicking && match_->GoalChances, "other points are a good kick");
    Require(!std::exchange(play_has_scored_, true), "a series scores once");
  }
}

void Referee::CheckOpponentPoints(int points) {
  // The opponent's touchdown comes with its extra point in one step, so 3 points become 10 at
  // once.
  const bool touchdown = points == kTouchdown + kExtraPoint;
  if (match_->IsAiPlaying) {
    Require(touchdown || points == kFieldGoal, "a drive ends in a touchdown or a field goal");
  } else {
    Require(touchdown && match_->BallSnapped && BallPosition().z < 1 - kDeepestSpot,
            "the defence scores by returning the ball to the goal line");
    Require(!std::exchange(play_has_scored_, true), "a play scores once");
  }
}

}  // namespace tevra
