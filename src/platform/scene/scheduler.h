#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace tevra::platform {

/// One started routine and what it waits for.
struct Task {
  Task(Component& task_owner, Routine task_routine) : owner(task_owner), routine(std::move(task_routine)) {}

  Ref<Component> owner;
  Routine routine;
  /// A routine belongs to one epoch of its owner, and stops when that ends. Timed calls have their own count.
  uint32_t epoch = 0;
  bool timed_call = false;
  bool stopped = false;

  std::coroutine_handle<> waiting;
  Wait::Kind kind = Wait::Kind::NextFrame;
  double due = 0;
  int64_t since_frame = 0;
  std::function<bool()> done;
};

/// Resumes routines and timed calls in the order in which they were started.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, bool timed_call);
  void ResumeDue();
  void ResumeEndOfFrame();
  void Clear() { tasks_.clear(); }

  static bool IsLive(const Task& task);
  /// The routines and timed calls that have not ended.
  std::size_t LiveCount() const {
    return std::ranges::count_if(tasks_, [](const std::shared_ptr<Task>& task) { return IsLive(*task); });
  }
  /// The task whose step is running.
  static Task& Running() { return *running_; }

 private:
  static void Resume(Task& task);
  template <class IsDue>
  void ResumeWhere(IsDue is_due);

  static inline Task* running_ = nullptr;
  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace tevra::platform
