/*
 * Turns a component's requests into work for the current World: destruction, routines and timed
 * calls are handed on to it or its scheduler. RefreshLive alone decides here whether the component
 * is live, and calls OnEnable or OnDisable when that changes.
 */
#include "platform/scene/component.h"

#include "platform/scene/engine.h"
#include "platform/scene/guard.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace tevra::platform {
namespace {

Routine CallOnce(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

// Keeps to the original beat, so a slow frame is made up for and rounding does not add up.
Routine CallRepeatedly(const Component& owner, double first_after, double period,
                       std::function<void()> call) {
  double due = GameTime() + first_after;
  const Task& task = Scheduler::Running();
  while (true) {
    co_await Seconds(due - GameTime());
    // With due at 10, a period of 1 and game time at 12.5, this calls three times and leaves due
    // at 13. A period of 0 calls once per pass instead of looping for ever, and IsLive ends the
    // catching up once a call has cancelled its own task.
    do {
      Guarded(TypeOf(owner), call);
      due += period;
    } while (period > 0 && due <= GameTime() && Scheduler::IsLive(task));
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

void Component::Destroy() { World::Current().Doom(*this); }

RoutineHandle Component::Start(Routine routine) {
  return World::Current().scheduler().Start(*this, std::move(routine), false);
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> call) {
  return World::Current().scheduler().Start(*this, CallOnce(seconds, std::move(call)), true);
}

RoutineHandle Component::CallEvery(double first_after, double period, std::function<void()> call) {
  return World::Current().scheduler().Start(
      *this, CallRepeatedly(*this, first_after, period, std::move(call)), true);
}

void Component::Call(void (Component::*callback)()) {
  Guarded(TypeOf(*this), [&] { (this->*callback)(); });
}

void Component::RefreshLive() {
  const bool live = created_ && !ended_ && enabled_ && object_->IsActiveInScene();
  if (live == live_) return;
  // Stored before the callback runs, so a SetEnabled inside OnEnable or OnDisable compares with
  // the new state.
  live_ = live;
  if (!live) ++enable_epoch_;
  // The flag is never reset here, so enabling again does not queue a second OnStart.
  if (live && !std::exchange(start_queued_, true)) World::Current().QueueStart(*this);
  Call(live ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace tevra::platform
