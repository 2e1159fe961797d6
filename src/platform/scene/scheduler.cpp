/*
 * Runs routines step by step, from one wait to the next. `Start` takes the first step at once; a
 * `co_await` on a `Wait` then writes what it waits for into the running task, and `ResumeDue` or
 * `ResumeEndOfFrame` continues it when that has come. Ended tasks stay in `tasks_` until the end
 * of the frame, so that indices hold during a pass.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/engine.h"
#include "platform/scene/guard.h"

namespace tevra::platform {
namespace {

// Frame times add up with rounding errors; without this a wait of one second could take 61 frames of 1/60.
constexpr double kTimeTolerance = 1e-5;

bool IsDue(Task& task, const FrameClock& clock) {
  // A wait that has suspended never ends in the frame in which it began, not even one of zero
  // seconds.
  if (task.since_frame == clock.frame) return false;
  switch (task.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::EndOfFrame: return false;
    case Wait::Kind::GameTime: return clock.time + kTimeTolerance >= task.due;
    case Wait::Kind::RealTime: return clock.real_time + kTimeTolerance >= task.due;
    case Wait::Kind::Condition: return task.done();
  }
  return false;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  const FrameClock& clock = Engine::Current().clock();
  Task& task = Scheduler::Running();
  // This is the innermost routine, which may be one that the task's own routine awaits. Resuming
  // it directly returns to the outer ones as each ends.
  task.waiting = waiting;
  task.kind = kind;
  task.due = seconds + (kind == Kind::RealTime ? clock.real_time : clock.time);
  task.since_frame = clock.frame;
  task.done = std::move(done);
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<Task> task = task_.lock();
  return task && Scheduler::IsLive(*task);
}

void RoutineHandle::Stop() {
  if (const std::shared_ptr<Task> task = task_.lock()) task->stopped = true;
}

bool Scheduler::IsLive(const Task& task) {
  const Component* owner = task.owner.Get();
  // If the owner's `routine_epoch_` goes from 2 to 3, its routines started under 2 are over, while
  // its timed calls go on.
  return !task.stopped && owner &&
         task.epoch == (task.timed_call ? owner->call_epoch_ : owner->routine_epoch_);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool timed_call) {
  const auto task = std::make_shared<Task>(owner, std::move(routine));
  task->timed_call = timed_call;
  task->epoch = timed_call ? owner.call_epoch_ : owner.routine_epoch_;
  task->waiting = task->routine.frame_;
  // Listed before its first step, so that a routine started within that step comes after it.
  tasks_.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::Resume(Task& task) {
  // Read beforehand, as the owner may be gone after the step.
  const std::type_info& where = TypeOf(*task.owner);
  // A step may start another routine, which runs inside it, so the outer task is put back
  // afterwards.
  Task* const outer = std::exchange(running_, &task);
  task.waiting.resume();
  running_ = outer;
  if (!task.routine.frame_.done()) return;
  task.stopped = true;
  // Rethrows here what the routine threw, as its promise only stored it.
  Guarded(where, [&] { task.routine.await_resume(); });
}

template <class IsDue>
void Scheduler::ResumeWhere(IsDue is_due) {
  // Tasks started during this pass have had their first step already.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!IsLive(task)) continue;
    std::optional<bool> due;
    Guarded(TypeOf(*task.owner), [&] { due = is_due(task); });
    // No answer means that the condition failed; the task ends instead of failing again each
    // frame.
    if (!due) task.stopped = true;
    if (due.value_or(false)) Resume(task);
  }
}

void Scheduler::ResumeDue() {
  const FrameClock& clock = Engine::Current().clock();
  ResumeWhere([&clock](Task& task) { return IsDue(task, clock); });
}

void Scheduler::ResumeEndOfFrame() {
  ResumeWhere([](Task& task) { return task.kind == Wait::Kind::EndOfFrame; });
  std::erase_if(tasks_, [](const std::shared_ptr<Task>& task) { return !IsLive(*task); });
}

}  // namespace tevra::platform
