// The state of a match, by theme. GameController is all of these at once.
//
// The user's team attacks toward +z. A yard line is 0 at midfield, -50 at the user's goal line and +50 at the
// opponent's.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/enum_data.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace tevra {

using EnumData::EventState;

/// The values of CurrentGameState.
enum GamePhase { kUserOffence, kOpponentDrive, kUserTouchdown, kUserKick };

/// The score, the period and the user's series.
struct MatchSituation {
  int PlayerTeamScore = 0;
  int AI_TeamScore = 0;
  int CurrentQuarter = 1;  ///< 5 and up in overtime.
  int CurrentGameState = kUserOffence;
  int TimeoutVal = 0;
  bool IsGoingLeft = true;  ///< False once the teams have changed ends.
  int RemainingTimeinCurrentHalf = 5;
  float RemainingQuarterTime = 0;

  int InitialYardLine = -20;
  int CurrentYardLine = 0;
  int previousYardLine = 0;  ///< Where the last play began.
  int CurrentDown = 0;       ///< Of the next snap. 0 right after a reset, 5 when the downs are used up.
  int YardsToGoVal = 0;
  int YardvalOnFirstDown = 0;
  int YardsValueToBeCovered = 0;  ///< The first-down marker.

  BallHashPos _ballHashPos = BallHashPos::RIGHTHASHMARK;
  float _xLastValueOfball = -7.08f;
  float LeftHashMarkLinePos = 0;
  float RightHashMarkLinePos = 0;
};

/// The play that is being run, or was run last.
struct PlayState {
  EnumData::typeOfPlays CurrentPlay = EnumData::typeOfPlays::ThreeStep;
  EventState CurrentEvent = EventState::Complete;
  bool ShowUnderPaas = false;  ///< The quarterback is under centre.
  bool BallSnapped = false;
  bool IsGamePaused = false;
  bool IncreaseTouchDownScore = false;  ///< This play has not scored yet.
  bool IsThereRefEvent = false;         ///< The referee has something to signal when the play ends.
  bool PersonalFoul = false;            ///< The last penalty was a personal foul, and not holding.
};

/// Scores and kicks, and what is still due after them.
struct KickState {
  bool isTouchDown = false;  ///< A touchdown has not been followed up yet.
  bool isInterCeptTouchDown = false;
  bool IsAiTeamTouch = false;
  bool IsPuntShown = false;
  bool IsFieldKickShow = false;
  bool IsGoalKickAfterTouchDown = false;  ///< The kick-off after the extra point is due.
  bool CalculateKickoffReturn = false;    ///< What follows a field-goal try is due.
  bool IsGoalKickPlaying = false;         ///< The ball in an end zone is no touchdown.
  bool Iskicking = false;
  bool GoalChances = false;  ///< The kick at goal is good.
  bool IsFairCatchPunt = false;
  int RandomPuntYardVal = 0;
  int PuntReturnYardVal = 0;
};

struct PeriodState {
  bool IsQuartarOver = false;    ///< The break is due or on the screen.
  bool IsTimerFinished = false;  ///< The next snap restarts the game clock.
  bool IsMatchTieOnEnd = false;  ///< Overtime.
  bool IsGameCastShown = false;  ///< The game cast is up as a report, and not just behind the pause menu.
  bool IsGameOver = false;
};

/// The opponent's drive. His yard lines count in his own direction.
struct OpponentState {
  bool IsAiPlaying = false;
  bool isAiKickOffReturn = false;
  bool isTimerOverWhileAIPlaying = false;
  bool isAiNeedToSkip = false;
  bool isAiTouchDown = false;
  int AI_CurrentYardLine = 30;
  int AI_CurrentDown = 1;
  int AI_YardvalOnFirstDown = 0;
  int AI_YardsValueToBeCovered = 0;
  int AI_YardsToGoVal = 0;
  int AI_previousYardLine = 0;
  int _tempAITeamLossval = 1;
  EventState AI_currentEvent = EventState::Complete;
  EnumData::typeOfAiEvents typeOfAiEvents{};
  std::string AdditionalStringForKickOFf;
  std::string AIDataSummary;
};

/// How often each coverage was missed, in the order of the first misses.
using MissedCoverages = std::vector<std::pair<std::string, int>>;

struct MatchStatistics {
  int TotalPassesThrowed = 0;
  int TotalCorrect = 0;
  int TotalTouchDown = 0;
  int TotalInterception = 0;
  MissedCoverages WrongAnsCoverage;
  /// The lines of the game cast, oldest first.
  std::vector<std::string> CurrentDriveString, PerviousDriveString;
  std::vector<std::string> CurrentDriveString_AI, PerviousDriveString_AI;
};

/// Who plays, and in what.
struct MatchTeams {
  std::string PlayerTeamName;
  std::string AI_TeamName;
  std::string OffenceTeam;
  std::string DefenceTeam;
  std::string HomeTeamLogo;  ///< A resource name. The user's team is the home side of every screen.
  std::string AwayTeamLogo;
  std::shared_ptr<Texture> PlayerNameTexture, PlayerTeamTexture, PlayerTeamQBTexture;
  std::shared_ptr<Texture> AINameTexture, AITeamTexture, AITeamQBTexture;
  /// What every player's uniform, skin, number and name are copied from, in that order.
  std::array<Material, 4> AllPlayerMaterialReferences;
  std::vector<TexturePtr> SkinTextures;
  /// By number. Players are dressed anew for every play, and each picture is held so that it is decoded once.
  std::vector<TexturePtr> JerseyNumberTextures;
  TexturePtr SkinBumpMap;
  int SelectedQBSkin = -1;
  int SelectedQBNumber = -1;
};

/// What the field gives the match, and the scene's switches.
struct FieldLinks {
  Ref<Object> OffencePlayerParent;
  Ref<Object> DefencePlayerParent;
  /// The centre's and the quarterback's animation drivers, from when they are ready until the snap.
  Ref<Component> CStateMachine;
  Ref<Component> QBStateMachine;
  Ref<Object> EndZoneLeft;
  Ref<Object> EndZoneRight;
  Ref<Object> FieldYardLineParent;  ///< Its children are the line of scrimmage and the first-down line.
  Ref<Object> TimeLineParent;
  Ref<Object> CurrentSelectedStadium;
  std::string NameOfStadium;

  bool SkipIntro = false;
  bool OffQuestionAnsModule = false;  ///< The field does not freeze for the question.
  bool UseCommonController = false;
  bool FailTackle = false;  ///< The next tackle misses.
};

}  // namespace tevra
