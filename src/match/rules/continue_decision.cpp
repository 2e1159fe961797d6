/*
 * Decides what follows a play from the facts in AfterThePlay alone, without changing anything. The
 * tests run from the strongest claim to the weakest and the first that fits wins, so their order
 * is part of the rules. Possession and scores come before downs, and downs before offers of a
 * kick.
 */
#include "match/rules/continue_decision.h"

#include "match/rules/periods.h"
#include "match/rules/series.h"

namespace tevra {
namespace {

using enum EnumData::EventState;

constexpr double kLastChanceSeconds = 30;
constexpr int kFurthestPuntYardLine = 14;

bool IsLastChanceToKick(const AfterThePlay& now) {
  return now.seconds_left < kLastChanceSeconds && EndsAHalf(now.quarter) && now.yard_line >= 0;
}

NextStep OnFourthDown(const AfterThePlay& now) {
  if (!now.punt_offered && now.yard_line <= kFurthestPuntYardLine) return NextStep::OfferPunt;
  const bool replayed = now.outcome == Fumble || now.outcome == TimeOut;
  return now.field_goal_offered || replayed ? NextStep::Snap : NextStep::OfferFieldGoal;
}

}  // namespace

NextStep DecideNextStep(const AfterThePlay& now) {
  if (now.outcome == Punt || now.outcome == KickoffReturn) return NextStep::HandOver;
  if (now.opponent_scored) return NextStep::ReceiveKickOff;
  if (now.outcome == Intercept || now.outcome == TouchdownIntercept) return NextStep::HandOver;

  const bool kicked = now.outcome == KickFieldGoal;
  // A field goal is left out, so that a ball kicked into the end zone is not taken for a
  // touchdown.
  if (now.touchdown_pending || (now.ball_in_end_zone && !kicked)) return NextStep::ExtraPoint;
  if (now.field_goal_tried) return kicked && now.kick_good ? NextStep::KickOff : NextStep::HandOver;
  if (now.extra_point_kicked) return NextStep::KickOff;
  if (now.down > kLastDown) return NextStep::HandOver;

  if (kicked) return NextStep::Snap;
  if (IsLastChanceToKick(now) && !now.field_goal_offered) return NextStep::OfferFieldGoal;
  return now.down == kLastDown ? OnFourthDown(now) : NextStep::Snap;
}

}  // namespace tevra
