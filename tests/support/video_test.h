/*
 * Adds to the game fixture what tests of the coach room's videos need: a server's settings, waits
 * for transfers, and taps along a control. Use has to come before Start, which hands the config to
 * the game.
 */
#pragma once

#include "coachroom/room_controller.h"
#include "coachroom/room_player.h"
#include "coachroom/video_files.h"
#include "platform/storage/files.h"
#include "support/fake_server.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace tevra {

class VideoTest : public GameTest {
 protected:
  static constexpr double kIntroSeconds = 11;

  template <class Server>
  void Use(const Server& server) {
    for (const auto& [name, value] : server.Settings()) config.settings[name] = value;
  }
  /// Transfers need the wall clock; nothing else does.
  void Await(const std::function<bool()>& condition) {
    // Step passes this flag on, so it must be set before the wait begins.
    realtime = true;
    WaitUntil(condition);
    realtime = false;
  }
  void AwaitText(const std::string& text) {
    Await([&] { return Sees(text); });
  }
  /// Taps a control at that share of its width.
  void TapAlong(const std::string& control, float share) {
    const Area rect = WaitForControl(control).rect;
    // Stays one unit inside either edge: from 100 to 300, a share of 0 taps at 101 and 0.5 at 200.
    game->Tap({Lerp(rect.min.x + 1, rect.max.x - 1, share), rect.Centre().y});
  }

  std::string Served(const std::string& path) const { return ReadFile(config.assets_dir / "server" / path); }
  static VideoPlayer& Movie() { return *VideoCOntrol::instance->movie; }
  static VCVideoManager& Room() { return *VCVideoManager::instance; }
};

}  // namespace tevra
