// Each of these starts the game afresh and plays it through its ordinary input.
#pragma once

#include <string>
#include <vector>

#include "app/options.h"

namespace tevra {

/// Wall time until the picture is finished.
struct LoadingTimes {
  double first_frame_ms = 0;
  double match_scene_ms = 0;
};

/// Measure this first, while the process has yet to make its GL context.
LoadingTimes MeasureLoading(const Options& options);

/// Thread time in a whole quick game that is not drawn.
struct LogicTimes {
  /// The scripted player's own work is counted against the game.
  double times_real_time = 0;
  std::vector<double> live_frames_ms;
  /// From the tap on a formation to the end of the first whole frame with both teams on the field.
  std::vector<double> line_ups_ms;
};

LogicTimes MeasureLogic(const Options& options);

/// The highest figure so far, and where it was seen.
struct Record {
  double value = 0;
  std::string place;
};

struct DrawingCosts {
  int frames = 0;
  Record draw_calls;
  Record triangles;
  /// The mean wall time of a live play's frames, logic included, for each stadium and view.
  std::vector<Record> frame_ms;
};

/// In every stadium and both views.
DrawingCosts MeasureDrawing(const Options& options);

/// Resident megabytes after each of that many short matches.
std::vector<double> MeasureMemory(const Options& options, int matches);

}  // namespace tevra
