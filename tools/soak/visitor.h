#pragma once

#include "driver/match_player.h"
#include "soak/trial.h"

namespace tevra {

/// Whether the match asks whether to save and leave, to give up for the menu or to quit. A visitor who says
/// yes by chance ends up on the menu, where he starts another match from the beginning.
bool IsAskedToLeaveTheMatch();
/// Whether that dialog is the one that saves the match before leaving it.
bool IsAskedToSaveTheMatch();

/// A seeded person with the game in his hands, under a referee's eyes. Everything throws on a fault.
class Visitor {
 public:
  /// An empty scene is the menu.
  Visitor(const Trial& trial, const std::filesystem::path& data_dir, const std::string& scene = "");

  /// From the title screen to the end of a match, or of a season, with saves and restarts on the way.
  void PlayThrough();
  /// Random input only, wherever it leads.
  void Wander(int inputs);

  const Tally& tally() const { return tally_; }
  uint64_t digest() const { return referee_.digest(); }

  /// Draws a frame every so often, which must change nothing.
  bool draws = false;

 private:
  void Restart();
  void Check();
  [[noreturn]] void Fail(const std::string& what) const;
  bool OneIn(int times) { return random_.Int(0, times) == 0; }
  bool Tap(std::string_view control);
  void ActWildly();

  void ActInMatch();
  void SaveNow();
  /// Answers Yes to saving, and expects the match to be resumed next.
  void ConfirmSave();

  void ActInMenu();
  bool SignUp();
  void Fill(std::string_view field, const std::string& text);
  void AwaitText(const std::string& text);
  bool ChooseLevel();
  bool ChooseTeam();

  Trial trial_;
  EngineConfig config_;
  std::string scene_;
  Random random_;
  Tally tally_;
  Referee referee_{tally_};
  std::optional<Driver> game_;
  std::optional<MatchPlayer> player_;
  double last_control_seen_ = 0;
  /// Some make an account on the server before their first match.
  bool signs_up_ = false;
};

}  // namespace tevra
