#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/scene.h"
#include "support/temp_dir.h"

namespace tevra {

/// The whole game, played by a script through real taps, on a data folder of its own. No step may abort.
///
/// A control is named by its object's name or its label, and a text by any part of it. Whatever waits gives
/// up by throwing, with a list of what is on the screen.
class GameTest : public testing::Test {
 protected:
  static constexpr double kPatience = 10;

  GameTest();
  void TearDown() override { Quit(); }

  /// Starts the game with `config`, quitting first if it runs. An empty scene is the menu.
  void Start(const std::string& scene = "");
  void Quit();
  /// Starts the game and taps the start panel away.
  void OpenMenu();

  void Step(double seconds);
  /// Steps until the condition holds, for at most that many seconds of game time.
  void WaitUntil(const std::function<bool()>& condition, double seconds = kPatience,
                 const std::string& what = "a condition");
  void WaitFor(const std::string& text, double seconds = kPatience);
  void WaitForScene(const std::string& scene, double seconds = kPatience);
  /// Until a tap would reach it.
  SeenControl WaitForControl(const std::string& control, double seconds = kPatience);

  static bool Sees(std::string_view text);
  /// The front-most that is seen, and an enabled one before any other.
  static std::optional<SeenControl> FindControl(std::string_view control);
  static bool CanTap(std::string_view control);
  /// Everything on the screen, for a failure's message.
  static std::string DescribeScreen();

  /// Waits for the control, and taps its centre.
  void Tap(const std::string& control, double seconds = kPatience);
  /// Turns the wheel over a list until the control is in view.
  void ScrollTo(const std::string& control, const std::string& list);
  /// Points are pixels from the top left.
  void Drag(Vec2 from, Vec2 to, double seconds = 0.2) { game->Drag({from, to, seconds}); }
  void Type(const std::string& text) { game->Type(text); }
  /// Taps the field, empties it and types.
  void TypeInto(const std::string& field, const std::string& text);
  void Key(const std::string& name) { game->Key(name); }

  /// Writes NAME.png into the folder that TEVRA_SHOTS names, and does nothing when that is unset.
  void Shot(const std::string& name);
  /// The same in 4:3, 16:9 and 21:9, and checks in each that no texts overlap or are too small to read.
  void CheckLayout(const std::string& name);

  TempDir data_dir;
  EngineConfig config;
  std::optional<Driver> game;
  /// Makes Step and the waits keep to the wall clock, for transfers and video.
  bool realtime = false;
};

}  // namespace tevra
