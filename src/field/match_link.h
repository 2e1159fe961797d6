// The field as the match sees it.
#pragma once

#include <memory>

#include "field/play_context.h"
#include "match/field_port.h"

namespace tevra {

std::unique_ptr<FieldPort> MakeFieldPort();

/// Tells the match when a play is over, and sees to it that every play is.
class Whistle : public Component {
 public:
  /// A play that is still going this long after the field was unfrozen is ended where the ball is.
  static constexpr double kLongestPlaySeconds = 22;
  /// How many plays had to be ended so.
  static inline RunStatic<int> overdue_plays;

 private:
  void OnEnable() override;
  void OnSnapTaken() { Match().StartQuarterTimerAfterEnd(); }
  void OnDown();
  /// Shortly after the end of a play the blocks break up.
  void Blow();
  void OnResumed();
  void Disarm() { deadline_.Stop(); }
  void EndOverduePlay();

  RoutineHandle deadline_;
};

}  // namespace tevra
