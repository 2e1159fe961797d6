#pragma once

#include <string>

#include "match/match_state.h"
#include "platform/scene.h"

namespace tevra {

/// Runs one match and holds its state. It has one source file for each theme, in controller/.
class GameController : public Component,
                       public MatchSituation,
                       public PlayState,
                       public KickState,
                       public PeriodState,
                       public OpponentState,
                       public MatchStatistics,
                       public MatchTeams,
                       public FieldLinks {
 public:
  static inline Ref<GameController> Instance;

  static inline RunStatic<bool> HasBallThrown;  ///< Or a field goal was kicked.
  static inline RunStatic<bool> IsBallCaught;
  static inline RunStatic<bool> IsGamePlaying;  ///< From the teams lining up to the end of the play.
  static inline RunStatic<bool> IsPaused;       ///< The players are frozen for the question.
  static inline RunStatic<bool> IsKickOffStarted;

  static inline Event<> PlayStartEvent;  ///< A second after both teams are placed.
  static inline Event<> GamePaused;
  static inline Event<> GameResumed;
  static inline Event<> SackingQB;
  static inline Event<> TacklingPlayer;
  static inline Event<> IncompletePass;
  static inline Event<> TouchDownDone;
  static inline Event<> ResetValues;  ///< The next snap is about to be prepared.

  // What the field tells the match, in the order of a play.
  void SetSwipeUpMessage(bool SetTo);
  void SnapBall();
  void hideShowHelmet(bool isTrue);
  /// The quarterback has the ball.
  void StartQuarterTimerAfterEnd();
  void PauseGame();
  void PlayerBeingTackled();
  void PassIncomplete();
  /// The penalty that the outcome Fumble stands for. It is applied once a play, however often it is asked
  /// for.
  void AdditionalNegativeEvent();
  /// The quarterback or the ball carrier is down. Applies a penalty that is still due first.
  void OnPlayStop();

  /// A team's folder under "TeamData/", at the user's level.
  static std::string AssetTeamName(const std::string& TeamName);
  static std::string modifyTeamNameString(std::string AITeamAssetName);
};

}  // namespace tevra
