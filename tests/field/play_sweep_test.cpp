// Seeded plays of every book, outcome and view, from the line-up to the whistle.
#include <numeric>
#include <set>

#include "field/ball/ball.h"
#include "field/behaviour/director.h"
#include "field/field_size.h"
#include "field/match_link.h"
#include "match/question/answer_clock.h"
#include "platform/render/camera.h"
#include "support/game_test.h"
#include "support/play_stage.h"
#include "support/sweep.h"

namespace tevra {
namespace {

using enum EventState;

constexpr int kPlaysPerRate = 48;
constexpr double kLongestAfterAnswer = 25;
constexpr std::array kOutcomes{Complete, Sack,      Complete, Incomplete,
                               Complete, Intercept, Fumble,   TouchdownIntercept};

double Mean(const std::vector<int>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

float OutOfBoundsBy(Vec3 point) {
  return std::max(std::abs(point.x) - kSideline, std::abs(point.z) - kEndLine);
}

bool IsInPicture(Vec3 point) {
  const std::optional<Vec2> pixel = Camera::Main()->WorldToScreen(point);
  return pixel && *pixel == glm::clamp(*pixel, Vec2{}, ScreenSize());
}

/// Nearer than this, two players' bodies are inside each other.
constexpr float kBodyWidth = 0.55f;
/// The most that anyone can turn in a twentieth of a second, in degrees.
constexpr float kQuickestTurn = 60 / 0.05f;
/// Legs that show less than this, in yards a second, are taken as still.
constexpr float kStillLegs = 0.6f;

/// Whether the clip that he plays is blended on his pace.
bool StridesIn(const Animator& animator) {
  const AnimatorController& controller = *animator.controller();
  const AnimatorController::Layer& base = controller.layers.front();
  const int state = base.FindState(animator.StateName());
  return state >= 0 && base.states[state].motion.parameter == controller.FindParameter("Stride");
}

/// Faster than a walk, over the ground, in yards a second.
constexpr float kRunning = 2;
/// His legs go one way and he another by more than this, in degrees...
constexpr float kGlideAngle = 60;
/// ...for this long, in seconds, and he glides.
constexpr float kLongestGlide = 0.2f;
/// Pushed out of someone's body, he is moved across his own facing by less than this, in yards.
constexpr float kFarthestPushedAside = 0.25f;

float DegreesBetween(Vec3 a, Vec3 b) {
  if (a == Vec3{} || b == Vec3{}) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.0f, 1.0f)));
}

/// Where his legs take him, in yards a second: the travel of the clips that he shows, whether they move him
/// or not.
Vec3 LegsVelocity(const AllPlayerScriptRef& player) {
  return player.MyChild->Rotation() * WithY(player.animator->ShownTravel().step, 0) / DeltaTime();
}

/// The receiver and the man who would intercept the pass meet at the ball.
bool AreInTheCatch(const AllPlayerScriptRef& one, const AllPlayerScriptRef& other) {
  const AMovementAI& director = *AMovementAI::_instance;
  const auto is = [](const AllPlayerScriptRef& player, const Ref<Object>& root) {
    return root && &player.object() == root.Get();
  };
  return (is(one, director.BallRecevier) && is(other, director.InterceptingPlayer)) ||
         (is(other, director.BallRecevier) && is(one, director.InterceptingPlayer));
}

/// Whether he has the ball, or it is on its way to him.
bool HasBall(const AllPlayerScriptRef& player) {
  const Object* model = player.MyChild.Get();
  return model == &AMovementAI::_instance->ReceiverModel() ||
         (Ball::_instance->Carrier && Ball::_instance->Carrier->MyChild.Get() == model);
}

/// Whether two players act out a contact in which they come together: a block, a tackle, a sack, or the
/// scramble for a pass.
bool AreInContact(const AllPlayerScriptRef& one, const AllPlayerScriptRef& other) {
  const CollisionDetectionScript& a = *one.collisionDetectionScript;
  const CollisionDetectionScript& b = *other.collisionDetectionScript;
  const bool paired = a.MyTarget == other.MyChild.Get() && b.MyTarget == one.MyChild.Get();
  if (paired && (a.isPlayingBlock || b.isPlayingBlock)) return true;
  if (a.isPlayingTackle && b.isPlayingTackle) return true;
  const auto sacks = [](const AllPlayerScriptRef& sacker, const AllPlayerScriptRef& quarterback) {
    return sacker.collisionDetectionScript->isSackingQB && quarterback.playerMovement_AI->IsQuarterback();
  };
  if (sacks(one, other) || sacks(other, one)) return true;
  return GameController::HasBallThrown && AreInTheCatch(one, other);
}

/// The worst that any player did in a play.
class MotionWatch {
 public:
  void Look() {
    const std::vector<AllPlayerScriptRef*> players = PlayStage::Players();
    tracks_.resize(players.size());
    if (GameController::IsBallCaught && !catch_out_by)
      catch_out_by = OutOfBoundsBy(AMovementAI::_instance->Catcher().Child(0).Position());
    Time(GameController::HasBallThrown && !IsInPicture(Ball::_instance->object().Position()), ball_unseen_,
         longest_ball_unseen);
    const bool freezes = GameController::IsPaused && !std::exchange(was_frozen_, GameController::IsPaused);
    was_frozen_ = GameController::IsPaused;
    for (size_t i = 0; i < players.size(); ++i) Follow(*players[i], tracks_[i], players, freezes);
  }

  float fastest = 0;
  float farthest_out = 0;
  std::optional<float> catch_out_by;
  float moved_while_frozen = 0;
  /// Pairs inside each other in the frozen picture, each counted once.
  int merged_at_freeze = 0;
  /// The nearest that two players came at the freeze.
  float nearest_at_freeze = std::numeric_limits<float>::max();
  std::string nearest_pair;
  // In seconds on end.
  float longest_overlap = 0;
  float longest_slide = 0;
  float longest_ball_unseen = 0;
  float longest_glide = 0;
  /// Inside the receiver or the carrier after the throw, when not in the catch or the tackle.
  float longest_through_ball = 0;
  /// Across his own facing, in yards, in one spell of being pushed out of someone's body.
  float farthest_pushed_aside = 0;
  int most_twitches = 0;
  /// In degrees a second, and who turned so.
  float quickest_turn = 0;
  std::string quickest_turner;
  std::string longest_slider;
  std::string longest_glider;
  std::string farthest_pushed;

 private:
  struct Track {
    std::optional<Vec3> position;
    float yaw = 0;
    float turn = 0;
    float overlap = 0;
    float slide = 0;
    float glide = 0;
    float through_ball = 0;
    float pushed_aside = 0;
    int twitches = 0;
    bool frozen = false;
  };

  static void Time(bool holds, float& running, float& longest) {
    running = holds ? running + DeltaTime() : 0;
    longest = std::max(longest, running);
  }

  static std::string Name(const AllPlayerScriptRef& player) {
    return fmt::format("{} in {}", NameOf(player.playerMovement_AI->MyRole), player.animator->StateName());
  }

  void Follow(const AllPlayerScriptRef& player, Track& track, const std::vector<AllPlayerScriptRef*>& all,
              bool freezes) {
    const Vec3 position = player.MyChild->Position();
    const Vec3 going = WithY(position - track.position.value_or(position), 0);
    const float step = Length(going);
    const float turn = track.position ? DeltaAngle(track.yaw, player.MyChild->Yaw()) : 0;
    track.position = position;
    track.yaw = player.MyChild->Yaw();
    farthest_out = std::max(farthest_out, OutOfBoundsBy(position));
    const auto near = [&](const AllPlayerScriptRef* other) {
      return GroundDistance(other->MyChild->Position(), position);
    };
    if (freezes) {
      for (const AllPlayerScriptRef* other : all) {
        if (other <= &player) continue;
        if (near(other) < nearest_at_freeze) {
          nearest_at_freeze = near(other);
          nearest_pair = Name(player) + " and " + Name(*other);
        }
        merged_at_freeze += near(other) < kBodyWidth;
      }
    }
    const bool was_frozen = std::exchange(track.frozen, GameController::IsPaused);
    if (was_frozen && track.frozen) moved_while_frozen += step + std::abs(turn);
    if (track.frozen || !GameController::IsGamePlaying) return;

    const float speed = step / DeltaTime();
    fastest = std::max(fastest, speed);
    // His legs show the ground that the clips of his state would cover. Carried with legs that show less than
    // half of it, he slides. Where the run is blended on his pace, it also keeps up with him.
    const Vec3 legs = LegsVelocity(player);
    const bool slides = (speed > kStillLegs && Length(legs) < speed / 2) ||
                        (StridesIn(*player.animator) && std::abs(speed - Length(legs)) > 2);
    Time(slides, track.slide, longest_slide);
    if (track.slide == longest_slide && slides)
      longest_slider = fmt::format("{} at {:.1f} yd/s on legs of {:.1f}", Name(player), speed, Length(legs));

    // Running, he goes the way that his legs take him: forward as a rule, back in a backpedal. Legs that show
    // next to no travel point the way that he faces.
    const Vec3 legs_way = Length(legs) > kStillLegs ? legs : player.MyChild->Forward();
    const bool glides = speed > kRunning && DegreesBetween(going, legs_way) > kGlideAngle;
    Time(glides, track.glide, longest_glide);
    if (track.glide == longest_glide && glides) {
      longest_glider = fmt::format("{} at {:.1f} yd/s, {:.0f} degrees off his legs", Name(player), speed,
                                   DegreesBetween(going, legs_way));
    }

    // Held back as he walks into someone, he is not carried; pushed any further, he is.
    const Vec3 pushed = player.stride->Pushed();
    const Vec3 own_step = going - pushed;
    const float held =
        pushed == Vec3{} ? 0 : std::clamp(-glm::dot(own_step, Normalized(pushed)), 0.0f, Length(pushed));
    const Vec3 carried = pushed == Vec3{} ? Vec3{} : pushed - Normalized(pushed) * held;
    track.pushed_aside =
        pushed == Vec3{} ? 0 : track.pushed_aside + glm::dot(carried, player.MyChild->Right());
    if (std::abs(track.pushed_aside) > farthest_pushed_aside) {
      farthest_pushed_aside = std::abs(track.pushed_aside);
      farthest_pushed = Name(player);
    }

    if (std::abs(turn) / DeltaTime() > quickest_turn) {
      quickest_turn = std::abs(turn) / DeltaTime();
      quickest_turner = Name(player);
    }
    // Turning sharply one way in one frame and back in the next.
    const float sharp = 200 * DeltaTime();
    if (turn * track.turn < 0 && std::min(std::abs(turn), std::abs(track.turn)) > sharp) ++track.twitches;
    track.turn = turn;
    most_twitches = std::max(most_twitches, track.twitches);

    const auto inside = [&](const AllPlayerScriptRef* other) {
      return other != &player && near(other) < kBodyWidth && !AreInContact(player, *other);
    };
    Time(std::ranges::any_of(all, inside), track.overlap, longest_overlap);
    const auto through_ball = [&](const AllPlayerScriptRef* other) {
      return HasBall(*other) && inside(other);
    };
    Time(GameController::HasBallThrown && std::ranges::any_of(all, through_ball), track.through_ball,
         longest_through_ball);
  }

  std::vector<Track> tracks_;
  float ball_unseen_ = 0;
  bool was_frozen_ = false;
};

class PlaySweepTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void ExpectOutcomeWasActed(const PlayCall& call, EventState outcome, int opponent_score);
  void ExpectSoundMotion(const MotionWatch& motion);

  std::vector<int> gains, sack_losses;
  // Plays with each fault.
  int merged_freezes = 0;
  int quick_turns = 0;
  int slides = 0;
  int overlaps = 0;
  int glides = 0;
  int through_ball = 0;
  float longest_through_ball = 0;
  std::vector<float> pushed_aside;
};

void PlaySweepTest::ExpectOutcomeWasActed(const PlayCall& call, EventState outcome, int opponent_score) {
  const Ball& ball = *Ball::_instance;
  const int gain = Match().CurrentYardLine - call.yard_line;
  EXPECT_EQ(Match().AI_TeamScore - opponent_score == 7, Match().isInterCeptTouchDown);
  EXPECT_EQ(static_cast<bool>(ball.object().Parent()), outcome != Incomplete);
  if (outcome == Complete || outcome == Fumble) {
    EXPECT_EQ(&ball.Carrier->object(), AMovementAI::_instance->BallRecevier.Get());
  }
  switch (outcome) {
    case Complete: gains.push_back(gain); break;
    case Incomplete: EXPECT_EQ(gain, 0); break;
    case Fumble: EXPECT_EQ(gain, Match().PersonalFoul ? -15 : -10); break;
    case Intercept: EXPECT_TRUE(ball.Carrier->playerMovement_AI->IsDefender()); break;
    case TouchdownIntercept: EXPECT_TRUE(Match().isInterCeptTouchDown); break;
    default:
      EXPECT_EQ(ball.Carrier->MyChild.Get(), &QuarterbackModel());
      EXPECT_LT(QuarterbackModel().FindBelow("Hips")->Position().y, 0.7f) << "he is not down";
      sack_losses.push_back(-gain);
  }
}

void PlaySweepTest::ExpectSoundMotion(const MotionWatch& motion) {
  EXPECT_LT(motion.fastest, 16);
  EXPECT_LT(motion.farthest_out, 3.1f);
  EXPECT_LE(motion.catch_out_by.value_or(0), 0);
  EXPECT_EQ(motion.moved_while_frozen, 0);
  EXPECT_EQ(motion.merged_at_freeze, 0)
      << motion.nearest_pair << " stood " << motion.nearest_at_freeze << " apart";
  EXPECT_LT(motion.longest_overlap, 0.5f);
  EXPECT_LT(motion.longest_slide, 0.5f) << motion.longest_slider;
  EXPECT_LT(motion.longest_glide, kLongestGlide) << motion.longest_glider;
  EXPECT_EQ(motion.longest_through_ball, 0);
  EXPECT_LT(motion.farthest_pushed_aside, kFarthestPushedAside) << motion.farthest_pushed;
  EXPECT_LE(motion.quickest_turn, kQuickestTurn) << motion.quickest_turner;
  EXPECT_LT(motion.most_twitches, 6);
  EXPECT_LT(motion.longest_ball_unseen, 0.6f);
  merged_freezes += motion.merged_at_freeze > 0;
  quick_turns += motion.quickest_turn > kQuickestTurn;
  slides += motion.longest_slide >= 0.5f;
  overlaps += motion.longest_overlap >= 0.5f;
  glides += motion.longest_glide >= kLongestGlide;
  through_ball += motion.longest_through_ball > 0;
  longest_through_ball = std::max(longest_through_ball, motion.longest_through_ball);
  pushed_aside.push_back(motion.farthest_pushed_aside);
}

TEST_P(PlaySweepTest, EveryPlayEndsByItselfWithItsOutcome) {
  config.seed = GetParam();
  game.emplace(config, GameController::kSceneName, GetParam());
  PlayStage stage(*game);
  Random random(GetParam());
  double longest = 0;

  for (int i = 0; i < SweepSize(kPlaysPerRate); ++i) {
    const PlayCall call = PlayStage::DrawCall(random);
    const EventState outcome = kOutcomes[i % kOutcomes.size()];
    SCOPED_TRACE(fmt::format("play {}: {}, {}", i, Describe(call), NameOf(outcome)));
    const int opponent_score = Match().AI_TeamScore;
    MotionWatch motion;
    stage.LineUp(call);
    stage.watch = [&motion] { motion.Look(); };
    // Now and then long enough for the defence to creep.
    stage.Run(random.Int(0, 4) == 0 ? random.Float(2, 6) : 0);
    stage.RunToQuestion();
    EXPECT_THAT(PlayerManager::Instance->ChaserList, testing::IsEmpty());
    // The picture stands for as long as the player may look at it.
    stage.Run(LogicTimerManagement::Instance->Maxtime - 1);
    stage.Answer(outcome);
    longest = std::max(longest, 1 + stage.RunToEnd());
    ExpectOutcomeWasActed(call, outcome, opponent_score);
    stage.Run(2.5);
    ExpectSoundMotion(motion);
  }

  const int overdue = Whistle::overdue_plays;
  fmt::print(
      "{} plays: {} overdue, {} aborted steps, mean gain {:.1f}, mean sack loss {:.1f}, longest {:.1f} s\n",
      SweepSize(kPlaysPerRate), overdue, game->engine().aborted_steps, Mean(gains), Mean(sack_losses),
      longest);
  fmt::print(
      "plays with players inside each other at the freeze {}, on the run {}, turning too quickly {}, "
      "sliding {}, gliding {}, through the ball's man {} (longest {:.2f} s)\n",
      merged_freezes, overlaps, quick_turns, slides, glides, through_ball, longest_through_ball);
  std::ranges::sort(pushed_aside);
  fmt::print("pushed across his facing: median {:.2f} yd, most {:.2f} yd\n",
             pushed_aside[pushed_aside.size() / 2], pushed_aside.back());
  EXPECT_LT(overdue * 500, SweepSize(kPlaysPerRate));
  EXPECT_LT(longest, kLongestAfterAnswer);
  EXPECT_THAT(Mean(gains), testing::AllOf(testing::Ge(8), testing::Le(20)));
  EXPECT_THAT(Mean(sack_losses), testing::AllOf(testing::Ge(4), testing::Le(12)));
}

// The back runs to the quarterback for the fake and away again; in a gun he starts beside him.
TEST_F(PlaySweepTest, EveryPlayActionFakesTheHandOffWithoutAGlide) {
  game.emplace(config, GameController::kSceneName);
  PlayStage stage(*game);
  int fakes = 0;
  for (const PlayCall& call : PlayStage::AllCalls()) {
    if (call.book != EnumData::typeOfPlays::PlayAction) continue;
    SCOPED_TRACE(Describe(call));
    MotionWatch motion;
    stage.LineUp(call);
    stage.watch = [&motion] { motion.Look(); };
    stage.RunToQuestion();
    EXPECT_LT(motion.longest_glide, kLongestGlide) << motion.longest_glider;
    EXPECT_LE(motion.quickest_turn, kQuickestTurn) << motion.quickest_turner;
    ++fakes;
  }
  EXPECT_GT(fakes, 10);
}

INSTANTIATE_TEST_SUITE_P(StepsASecond, PlaySweepTest, testing::Values(30, 60, 120),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tevra
