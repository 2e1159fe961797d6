// What follows the game cast while the user's team has the ball.
#pragma once

#include "frame/enum_data.h"

namespace tevra {

struct AfterThePlay {
  EnumData::EventState outcome = EnumData::EventState::Complete;
  int down = 1;
  int yard_line = 0;
  int quarter = 1;
  double seconds_left = 0;
  bool ball_in_end_zone = false;
  bool touchdown_pending = false;
  bool opponent_scored = false;  ///< On an interception return.
  bool extra_point_kicked = false;
  bool field_goal_tried = false;
  bool kick_good = false;
  bool punt_offered = false;
  bool field_goal_offered = false;
};

TEVRA_ENUM(NextStep, Snap, OfferPunt, OfferFieldGoal, ExtraPoint, KickOff, HandOver, ReceiveKickOff)

NextStep DecideNextStep(const AfterThePlay& now);

/// No snap of this series is to come, so the play clock has nothing to count.
inline bool EndsPossession(NextStep step) {
  return step != NextStep::Snap && step != NextStep::OfferPunt && step != NextStep::OfferFieldGoal;
}

}  // namespace tevra
