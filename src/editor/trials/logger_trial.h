// Tries out logging through an interface.
#pragma once

#include "platform/scene.h"

namespace tevra {

// Anything that can log itself; ActualLogger knows loggers through this interface alone.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void EpicLog() = 0;
};

class TimerData : public ILogger {
 public:
  Ref<Object> image;
  Ref<Object> Text;
  float timeDuration = 0;
  float currentTime = 0;

  void EpicLog() override { LogInfo("{}", ToString()); }
  std::string ToString() const {
    return fmt::format("TimeDuration {} CurrentTime: {}", timeDuration, currentTime);
  }
};

class ActualLogger {
 public:
  // The call is virtual, so the text comes from whichever logger is passed in; for a TimerData
  // that is its own ToString().
  void ActualLog(ILogger& logger) { logger.EpicLog(); }
};

class EpicTestScript {
 public:
  static void Run() {
    TimerData timer;
    ActualLogger().ActualLog(timer);
  }
};

}  // namespace tevra
