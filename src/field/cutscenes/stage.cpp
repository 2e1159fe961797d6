/*
 * Plays a scripted cut-scene by working out, for a given time, where its players, ball, camera and
 * tracer line belong. OnCreate hangs a curve over the scene's whole length on the object's
 * Timeline, and the curve calls Show with the time. Animation cues, signals and the final placing
 * of the match's ball are single events on the same timeline. Most of a frame follows from the
 * time alone, but the ball's holder and the traced points carry over from one frame to the next.
 */
#include "field/cutscenes/stage.h"

#include <algorithm>

#include "field/ball/ball.h"
#include "frame/animation_triggers.h"

namespace tevra {
namespace {

using BallHolder = CutSceneScript::BallHolder;

constexpr float kTracerSeconds = 1.0f;
constexpr float kTracerLowest = 1.2f;
/// Of the picture's height.
constexpr float kTracerWidth = 0.009f;
/// A narrower screen sees more above and below, so that it loses nothing at the sides.
constexpr float kFramedAspect = 16.0f / 9;

/// The last entry that has begun, or else the first.
template <class Entry, class Start>
const Entry& Current(const std::vector<Entry>& entries, float time, Start start) {
  // With entries starting at 0, 2 and 5, time 3 counts two begun and picks index 1. Before the
  // first start the count is 0, and the clamp keeps index 0. An empty list throws.
  const auto begun = std::ranges::upper_bound(entries, time, {}, start) - entries.begin();
  return entries.at(std::max<ptrdiff_t>(begun - 1, 0));
}

}  // namespace

void CutSceneStage::OnCreate() {
  // Comes before Show because cues at time 0 play at once, and PlaceBall reads the holder's
  // animation state.
  Schedule(*object().Get<Timeline>());
  Show(0);
}

void CutSceneStage::Schedule(Timeline& timeline) {
  const float length = script_->Length();
  timeline.AddCurve(0, length, [this](float time) { Show(time); });
  for (size_t i = 0; i < players.size(); ++i) {
    for (const CutSceneScript::Cue& cue : script_->players.at(i).cues) {
      // Holds a reference into the script, so the script's cues must stay in place as long as the
      // timeline can fire.
      const auto play = [player = players[i], &cue] { player->Play(cue.state, cue.fade, cue.progress); };
      cue.time > 0 ? timeline.AddCue(cue.time, play) : play();
    }
  }
  if (script_->leaves_ball) {
    timeline.AddCue(length, [this] { Ball::_instance->SetBallPos(floor->ToWorld(script_->ball_spot)); });
  }
  for (const CutSceneScript::Signal& signal : script_->signals) timeline.AddSignal(signal.time, signal.name);
}

// The order matters: Trace reads the ball's position and the camera's place and field of view,
// which PlaceBall and Film set for this frame.
void CutSceneStage::Show(float time) {
  PlacePlayers(time);
  PlaceBall(time);
  const auto& shot = Current(script_->shots, time, [](const auto& any) { return any.keys.at(0).at(0); });
  Film(shot, time);
  // A scene may stay on after its end, and the line must not hang in the air.
  Trace(shot.tracer && time < script_->Length(), time);
}

void CutSceneStage::PlacePlayers(float time) {
  for (size_t i = 0; i < players.size(); ++i) {
    const std::vector<float> key = ValuesAt(script_->players[i].path, time);
    players[i]->object().SetLocalPose({{key.at(0), 0, key.at(1)}, FromYaw(key.at(2))});
    players[i]->SetFloat(NewAnimationTrigger::SpeedFloatTrigger, key.at(3));
  }
}

void CutSceneStage::PlaceBall(float time) {
  const int holder = Current(script_->ball_holders, time, &BallHolder::time).player;
  // Only on a change, since handing over changes the parent and resets the ball's local pose.
  if (holder != holder_) HandBallTo(holder);
  if (holder >= 0) {
    // The arm that tucks the ball away takes over only while he runs.
    const bool running = players[holder]->StateName() == NewAnimationTrigger::MoveIdelTrigger;
    players[holder]->SetTrigger(running ? NewAnimationTrigger::HasBallTrigger
                                        : NewAnimationTrigger::NoBallTrigger);
  } else {
    // A ball out of sight comes through here too, so the path needs a key even then, or ValuesAt
    // throws.
    const std::vector<float> key = ValuesAt(script_->ball_path, time);
    ball->SetLocalPose({{key.at(0), key.at(1), key.at(2)}, FromEuler({key.at(3), 0, 0})});
  }
}

void CutSceneStage::HandBallTo(int holder) {
  holder_ = holder;
  ball->SetActive(holder != BallHolder::kOutOfSight);
  ball->SetParent(holder >= 0 ? players.at(holder)->object().FindBelow("BallHold") : floor);
  ball->SetLocalPose({});
}

void CutSceneStage::Film(const CutSceneScript::Shot& shot, float time) {
  const std::vector<float> key = ValuesAt(shot.keys, time);
  const Vec3 place = floor->ToWorld({key.at(0), key.at(1), key.at(2)});
  const Vec3 aim{key.at(3), key.at(4), key.at(5)};
  const Vec3 target = shot.target_in_world ? aim : floor->ToWorld(aim);
  // On a 4:3 screen the factor is (16 / 9) / (4 / 3), or 1.33, so a span of 30 becomes 40. Wider
  // screens than 16:9 keep the span as it is.
  const float span = key.at(6) * std::max(1.0f, kFramedAspect / camera->Aspect());
  camera->object().SetPosition(place);
  camera->object().LookAt(target);
  // The angle that fits the span at the target's distance: a span of 20 seen from 10 away gives 2
  // * atan(1), or 90 degrees.
  camera->field_of_view = glm::degrees(2 * std::atan2(span / 2, Distance(place, target)));
}

void CutSceneStage::Trace(bool tracing, float time) {
  std::vector<Vec3>& points = tracer->points;
  // Counts the points to drop: at time 5 those traced before 4, or all of them when not tracing.
  // The two lists run in parallel and must lose the same number.
  const auto faded =
      (tracing ? std::ranges::lower_bound(traced_at_, time - kTracerSeconds) : traced_at_.end()) -
      traced_at_.begin();
  traced_at_.erase(traced_at_.begin(), traced_at_.begin() + faded);
  points.erase(points.begin(), points.begin() + faded);

  const bool kicked = Ball::_instance->IsVisible();
  if (!tracing || !(kicked || holder_ == BallHolder::kInTheAir)) return;
  // Once the match's ball is visible, the line follows it instead of the scene's own.
  const Vec3 point = (kicked ? Ball::_instance->_Ball : ball)->Position();
  if (point.y - floor->Position().y < kTracerLowest) return;
  points.push_back(point);
  traced_at_.push_back(time);
  const float span = 2 * std::tan(glm::radians(camera->field_of_view / 2));
  // Keeps the line equally thick on screen: at 90 degrees and 50 away the picture is 100 high, so
  // the width is 0.9.
  tracer->width = kTracerWidth * span * Distance(camera->object().Position(), point);
}

}  // namespace tevra
