// A coach who is shown the frozen field and nothing else: no names, no roles, no handles.
#pragma once

#include <string>
#include <vector>

namespace tevra {

/// Yards to the right of the ball and beyond the line of scrimmage.
struct Figure {
  float across = 0;
  float depth = 0;
  /// Degrees clockwise from straight up the field, in [-180, 180].
  float facing = 0;
};

struct FrozenField {
  std::vector<Figure> offence;
  std::vector<Figure> defence;
  /// Where the middle of the field is, to the right of the ball.
  float middle = 0;
  /// From the line of scrimmage to the back of the end zone.
  float room = 0;
};

/// The coverage family, or else what puzzled him.
std::string NameCoverage(const FrozenField& field);

}  // namespace tevra
