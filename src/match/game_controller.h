#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/final_game_flag.h"
#include "frame/records/saved_match.h"
#include "match/match_screens.h"
#include "match/match_state.h"
#include "platform/scene.h"

namespace tevra {

enum class CutScene;
enum class RefereeSignal;
struct AfterThePlay;

/// Runs one match and holds its state. Each group of methods below has its source file in controller/.
class GameController : public Component,
                       public FinalGameFlag,
                       public MatchSituation,
                       public PlayState,
                       public KickState,
                       public PeriodState,
                       public OpponentState,
                       public MatchStatistics,
                       public MatchTeams,
                       public FieldLinks,
                       public ScoreBarScreen,
                       public PlayScreens,
                       public GameCastScreens,
                       public BreakScreens {
 public:
  using BallHashPos = tevra::BallHashPos;
  static constexpr char kSceneName[] = "PlayEditor_Gameplay";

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

  // The start of a match.
  void InitialSetup();
  void PlayIntro();
  void OnGameStart() { PlayIntro(); }
  void SkipIntroMethod();
  void KickOff();
  void OnKickOffBallCatch();
  void OnTossStart() {}
  void OnTossResult() { KickOff(); }
  void StartCrowdAudio();

  // Small handlers of the screens.
  /// False shows the toss and stops time; true takes it away.
  void TossPause(bool SetTo);
  void PlaySelectionSound(bool IsCorrect);
  void ChangeCameraView();
  void OnPauseButtonClick();
  void RestartGame();
  void OnLoader();
  void ContinueButtonCLick();
  void ShowTimeLine(int WhichTimeLine);
  void hideShowHelmet(bool isTrue);
  void HikeButton(Object& /*button*/) {}
  void hideShowSelectView(bool /*shown*/) {}

  // The clocks.
  void StartQuarterTimer();
  void UpdateTimerVal();
  /// The quarterback has the ball: the clock of a new period starts now.
  void StartQuarterTimerAfterEnd();
  void StartPlayClockTimer();
  void UpdatePlayClockTimeEvent();
  void StopPlayClockTimeEvent();
  void ChangePlayClockAnimState(std::string_view currentTrigger, std::string_view lastTrigger);
  /// Delay of game.
  void PlayClockTimeEnd();
  void YardsPalanty(int Yards);

  // Timeouts.
  void TimeoutButtonClick();
  /// Calls off whatever is on the field, and goes back to the game cast.
  void ResetEverything();
  static void DecreseAlphaOfText(Text& mytext, bool isfullalpha);

  // The cycle of a play, in its order.
  void OnPlayerReadyToPlay();
  void OnPlayStart();
  void SetSwipeUpMessage(bool SetTo);
  void SnapBall();
  void PauseGame();
  void PlayPause(bool SetTo);
  void ResumeGame();
  void AfterReadyToThrow();
  const char* WhichSack() const;
  void PlayerBeingTackled() { TacklingPlayer.Raise(); }
  void PassIncomplete();
  /// The quarterback or the ball carrier is down. Applies a penalty that is still due first.
  void OnPlayStop();
  void DestroyPlayer();
  bool HasPlayers() const;

  // The referee.
  /// The penalty that the outcome Fumble stands for. It is applied once a play, however often it is asked
  /// for.
  void AdditionalNegativeEvent();
  void ShowNotificaition(const std::string& _message);
  void ChangeRefreePopUpImage();

  // Down and distance.
  /// Moves the down if a play has ended since the last call, and writes the score bar.
  void SetScoreBarValues();
  /// The ordinal. Showing a 0 starts the first down.
  std::string ModifyNumaricValuesToDisplay(int Val);
  static int CurrentYardLineTemp(float yard_line);
  void SetBallPos();
  void SetHashMarkValues(float leftMarkPos, float RightMarkPos);
  void SetYardLines();
  void OnTouchDown();
  std::string AiTouchDownCalulationAfterIntercept();

  // What follows the game cast.
  void OnGameCastScreenContinuePress();
  void OnGameCastScreenSkipButtonPress();

  // Kicks.
  void ShowPuntChoice();
  void OnPuntYes();
  void OnPuntNO();
  void ShowFGKChoice();
  void OnFieldGoalYes();
  void OnFieldGoalNo();
  bool GoalChanceCalcualtions(bool isAfterTouchDown);
  void ShowGoalKick();
  void ShowKickOffReturn();
  void ShowKickoffHalfTime();

  // Breaks, and the end of the match.
  void QuarterTimerEnd();
  void CalculateQuarterData();
  void AllPlayersToIdle();
  void ShowEndGameScreen();
  void ShowHalfTimeScreen();
  std::string MakeHalfTimeScreenString() const;
  std::string MostWrongCoverageName() const;
  void AddDataIntoWrongCoverageDic(const std::string& val);
  void HalfTimeScreenContinueClick();
  void EndScreenContinueButtonClick();
  void ChangeSides();
  void OverTimeFun();
  void EndGameNow();
  void GameOver();

  // The opponent's drive.
  void ChangePossession();
  void SetAiValToScoreBar(int LPlayerTeamScore, int LAI_TeamScore, float LCurrentYardLine, int LCurrentDown,
                          int LCurrentQuarter, int LYardsToGoVal);
  void PlaceIndicator(bool IsMyPossesion);
  void AiChangePossession();

  // The game cast.
  void DataAssigningInGameCast();
  void AssignAiDatainGameCast();

  // The game cast's little field.
  void AssignArrowToPlayPositive(float startPos, float endPos, bool flipArrow);
  void AssignArrowToPlayNegative(float startPos, float endPos, int myCurrentDown);
  void DrawPuntArc(float startPos, float endPos);

  // The teams.
  void SetTeamsData();
  void SetLogoforTeams();
  void SetTeamsNametexture();
  static std::string EditTeamNames(const std::string& TeamName);
  /// A team's folder under "TeamData/", at the user's level.
  static std::string AssetTeamName(const std::string& TeamName);
  static std::string modifyTeamNameString(std::string AITeamAssetName);
  /// The number of the level whose list holds the team, or 0.
  static int CheckForLevel(const std::string& teamName);
  /// Each gives the team's row in its list, or -1.
  static int GetIndexOfTeamRookie(const std::string& thisAssetName);
  static int GetIndexOfTeamColligiate(const std::string& thisAssetName);
  static int GetIndexOfTeamAllPro(const std::string& thisAssetName);

  // Saving and resuming.
  /// The record's keys with their present values.
  GameData Snapshot() const;
  /// False when nothing was saved.
  bool SaveData();
  /// The saved match is this one: it was resumed from it, or saved as it.
  bool OwnsSavedMatch() const { return owns_saved_match_; }
  std::vector<std::string> CurrentDriveToSave() const { return CurrentDriveString; }
  void LoadGameData();
  void SwitchSideAfterLoad();
  void SetupData();
  void AssignDatatoGamecastAterload();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void ReadDeveloperKeys();
  void PlayCutScene(CutScene scene, Vec3 at, void (GameController::*on_complete)());
  void StopCutScene();
  void OnIntroEnd();
  void OnOpeningKickOffEnd();

  void ShowFullGameClock();
  void PauseClockIfPlayWasDead();
  void SetTimeouts(int count);
  void EnableTimeoutButtons(bool enabled);
  Routine TimeoutFunction(bool resume_game_clock);

  Routine WaitForSeconds(float WaitSeconds);
  void SendSacker();
  /// Snapped, and neither whistled dead nor in the end zone yet.
  bool IsPlayLive() const;
  /// Stops all that belongs to the play, takes its screens away and destroys the players.
  void ClearField();

  void Signal(RefereeSignal signal);
  void StartReferee();
  Routine ShowRefEvent(bool ShowSC);
  Routine ShowNotificationPanel(std::string Message);
  bool IsWaitingForUser() const;

  void WriteScoreBar();
  void PutBallOnItsSpot();
  void ScoreUserTouchdown();
  void ScoreInterceptionReturn();

  AfterThePlay Situation() const;
  /// The user's team has no further snap coming in this series.
  bool IsPossessionOver() const;
  void ReadyNextSnap();

  void OnPuntEnd();
  void OnFieldGoalEnd();
  void OnExtraPointEnd();
  void OnUserKickOffEnd();
  void OnHalfTimeKickOffEnd();
  void AnnounceKickAtGoal();

  void StopGameClock();
  bool MayStartBreak() const;
  void ShowStatistics(const std::string& title, const std::string& main_title);
  void ShowOvertime();
  /// Writes the final score, in one commit with the deletion of the match's own saved match, once.
  void KeepResult(int user_score, int opponent_score);
  void LeaveFinishedMatch(int user_score, int opponent_score);

  Routine CalculateNewAILogic();
  void RunOutQuarter();
  void EndOpponentDrive();
  void OnOpponentKickOffEnd();

  void StartGameCast(float wait_seconds);
  Routine ShowGameCastScreen(float WaitSeconds);
  /// Clears the field and, once for each play, writes its lines and moves the down.
  void ReportPlay();
  void RedrawGameCast();
  void ListDrive(const std::vector<std::string>& lines);
  void OpenGameCast();
  void CloseGameCast();

  void DrawSeriesLines();
  void HideSeriesLines();
  void DrawLastPlayMark();
  void AddMark(const Template& mark, float start, float height_above, Vec2 size, bool turned);

  bool report_due_ = false;  ///< A play, a kick or a penalty has ended and the game cast has not told of it.
  bool penalty_applied_ = false;
  bool cut_scene_running_ = false;
  bool break_open_ = false;
  bool owns_saved_match_ = false;
  /// The final score has gone to the disk.
  bool result_kept_ = false;
  bool timeout_allowed_ = true;
  Vec3 indicator_position_;
  RoutineHandle play_start_, referee_, notice_, game_cast_, timeout_, clock_label_, play_clock_label_;
};

}  // namespace tevra
