#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "support/temp_dir.h"

namespace tevra {

/// A bare engine with no scene, on a data folder of its own. No step may abort unless the test clears the
/// list.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() {
    config.data_dir = data_dir.path();
    Restart();
  }
  void TearDown() override {
    if (engine) {
      EXPECT_THAT(engine->first_aborted_steps, testing::IsEmpty());
    }
  }

  /// Quits and starts again with `config`, on the same data folder.
  void Restart() {
    engine.reset();
    engine.emplace(config);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Step(kFrame);
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  TempDir data_dir;
  EngineConfig config;
  std::optional<Engine> engine;
};

}  // namespace tevra
