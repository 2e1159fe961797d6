#pragma once

#include "driver/driver.h"
#include "driver/temp_folder.h"
#include "frame/enum_data.h"

namespace tevra {

struct MatchSetup {
  /// Chooses the stadium too.
  EnumData::typesOfDifficulty level = EnumData::typesOfDifficulty::Rookie;
  EnumData::typesOfView view = EnumData::typesOfView::BOXVIEW;
};

/// One run of the game, offline and on a data folder of its own, that goes from the menu into quick games.
class QuickGames {
 public:
  explicit QuickGames(Options options);

  Driver& game() { return game_; }
  /// Taps through the menu up to the first frame of a match. Gives the wall milliseconds that this frame
  /// took, in which the scene was built.
  double EnterMatch(const MatchSetup& setup = {});

 private:
  void Tap(const std::string& control);

  TempFolder folder_{"tevra-benchmark"};
  Driver game_;
  bool past_start_panel_ = false;
};

}  // namespace tevra
