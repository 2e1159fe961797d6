// The breaks between periods, overtime, and the end of the match.
#include "frame/save_manager.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "match/controller/common.h"
#include "match/menus/pause_menu.h"
#include "match/rules/play_report.h"
#include "platform/storage/settings_store.h"

namespace tevra {

// Stops the clock at the end of a quarter and carries the match through the break to the next
// period or to its end. IsQuartarOver says that a break is due; it opens when MayStartBreak finds
// nothing in progress that must finish first. CalculateQuarterData shows the screen for the
// quarter just ended and then advances CurrentQuarter, so the continue button already sees the
// next one. break_open_ ties the two together, so that each break is opened once and closed once.
void GameController::StopGameClock() {
  clock_label_.Stop();
  Clocks().StopTimer();
  IsQuartarOver = IsTimerFinished = true;
}

void GameController::QuarterTimerEnd() {
  StopGameClock();
  LogInfo("QuarterEnd IsQuartarOver {}", IsQuartarOver);
  // If the break may not start yet, IsQuartarOver stays up and Update asks again in each frame.
  if (MayStartBreak()) CalculateQuarterData();
}

bool GameController::MayStartBreak() const {
  // A snapped ball counts as a play until the game cast is shown. A game cast routine that is
  // still waiting counts too, since its report has yet to be written.
  const bool play_under_way = (BallSnapped && !IsGameCastShown) || game_cast_.IsRunning();
  return !break_open_ && !play_under_way && !cut_scene_running_ && !Iskicking && !isTouchDown;
}

void GameController::CalculateQuarterData() {
  // The clock, the game cast routine and Update can all arrive here for the same quarter, and a
  // second pass would advance CurrentQuarter twice.
  if (std::exchange(break_open_, true)) return;
  LogInfo("CalculateQuarterData");
  AllPlayersToIdle();
  // Comes before the increment, because the titles, the half-time test and the storing of the
  // result go by the quarter that has ended.
  ShowEndGameScreen();
  Clocks().ResetTimer();
  // The number goes on rising through overtime, which is why other tests compare with >= and >
  // instead of ==. After the final quarter the clock is refilled by the continue button.
  if (++CurrentQuarter > kFinalQuarter) return;
  Quarter->text = ModifyNumaricValuesToDisplay(CurrentQuarter);
  LogInfo("Timer set");
  ShowFullGameClock();
}

void GameController::AllPlayersToIdle() {
  for (const Ref<Object>& team : {OffencePlayerParent, DefencePlayerParent}) {
    for (Object* player : team->Children()) {
      if (!player->IsDoomed()) TheField().PlayIdle(*player);
    }
  }
}

void GameController::ShowEndGameScreen() {
  Clocks().PausePlayClockTime();
  // A play that is still unreported is settled now, while the old quarter stands. If the game cast
  // has already reported it, no second down is taken.
  ReportPlay();
  pause_menu->ClosePasueMenu();
  // Outside half time an open game cast stays up during the break. EndScreenContinueButtonClick
  // looks at the same flag and starts the game cast if it is down.
  if (!IsGameCastShown || CurrentQuarter == kHalfTimeQuarter) CloseGameCast();
  HomeTeamLogoEndScreen->SetPicture(HomeTeamLogo);
  AwayTeamLogoEndScreen->SetPicture(AwayTeamLogo);
  HomeTeamScoreEndScreen->text = std::to_string(PlayerTeamScore);
  AwayTeamScoreEndScreen->text = std::to_string(AI_TeamScore);

  // From the moment the final score is shown, it is on the disk.
  if (CurrentQuarter >= kFinalQuarter && PlayerTeamScore != AI_TeamScore)
    KeepResult(PlayerTeamScore, AI_TeamScore);
  if (CurrentQuarter == kHalfTimeQuarter) {
    ShowStatistics("Half Time", "HALFTIME STATS");
    SetTimeouts(kTimeoutsPerHalf);
  } else if (CurrentQuarter >= kFinalQuarter && !IsMatchTieOnEnd) {
    // IsMatchTieOnEnd is raised when overtime starts, so a final quarter that ends level still
    // comes here, while overtime periods get the plain panel.
    ShowStatistics("End of FINAL Quarter", "END GAME STATS");
  } else {
    TitleTextEndScreen->text =
        IsMatchTieOnEnd ? "End of OVERTIME" : fmt::format("End of Quarter {}", CurrentQuarter);
    EndGamePanel->SetActive(true);
  }
}

void GameController::ShowStatistics(const std::string& title, const std::string& main_title) {
  TitleTextEndScreen->text = HalfTimeTitle->text = title;
  HalfTimeMainTitle->text = main_title;
  ShowHalfTimeScreen();
}

void GameController::ShowHalfTimeScreen() {
  HalftimeScreen->SetActive(true);
  HalftimeHomeTeamLogo->SetPicture(HomeTeamLogo);
  HalftimeAwayTeamLogo->SetPicture(AwayTeamLogo);
  HalfTimePlayerTeamScoreText->text = std::to_string(PlayerTeamScore);
  HalfTimeAwayTeamScoreText->text = std::to_string(AI_TeamScore);
  HalfTimeScreenText->text = MakeHalfTimeScreenString();
}

std::string GameController::MakeHalfTimeScreenString() const { return DescribeStatistics(*this); }
std::string GameController::MostWrongCoverageName() const { return MostMissed(WrongAnsCoverage); }
void GameController::AddDataIntoWrongCoverageDic(const std::string& val) { CountMiss(WrongAnsCoverage, val); }

void GameController::HalfTimeScreenContinueClick() {
  // After a decided match it stays up while the menu loads.
  if (CurrentQuarter <= kFinalQuarter || PlayerTeamScore == AI_TeamScore) HalftimeScreen->SetActive(false);
  EndScreenContinueButtonClick();
}

void GameController::EndScreenContinueButtonClick() {
  // A second click finds the flag down and does nothing.
  if (!std::exchange(break_open_, false)) return;
  LogInfo("Current quarter{}", CurrentQuarter);
  PlaySelectionSound(true);
  // break_open_ has just fallen, so if this stayed set Update could open another break at once.
  IsQuartarOver = false;
  if (!IsMatchTieOnEnd) LogInfo("Timer set");
  ShowFullGameClock();
  // A decided match leaves here. A level one goes on to OverTimeFun below, and does so again after
  // each overtime period that ends level.
  if (CurrentQuarter > kFinalQuarter && PlayerTeamScore != AI_TeamScore) {
    IsMatchTieOnEnd = false;
    OnLoader();
    return EndGameNow();
  }

  EndGamePanel->SetActive(false);
  if (CurrentQuarter > kFinalQuarter) {
    OverTimeFun();
  } else if (CurrentQuarter == kHalfTimeQuarter + 1) {
    // CurrentQuarter has already moved on, so the break after kHalfTimeQuarter is recognised by
    // the number after it.
    ChangeSides();
  } else if (!IsGameCastShown) {
    StartGameCast(0);
  }
}

void GameController::ChangeSides() {
  // InitialSetup raises IsGoingLeft and this lowers it, so a repeated call neither switches sides
  // nor kicks off again.
  if (!std::exchange(IsGoingLeft, false)) return;
  // The second half starts afresh, whatever was due when the first one ended.
  IsGoalKickAfterTouchDown = CalculateKickoffReturn = false;
  IsAiPlaying = isAiKickOffReturn = isTimerOverWhileAIPlaying = false;
  SwitchSideAfterLoad();
  ShowKickoffHalfTime();
}

void GameController::OverTimeFun() {
  SetTimeouts(kTimeoutsInOvertime);
  ShowOvertime();
  ShowFullGameClock();
  // With no report due, this redraws the drive list if it was closed and puts it back on the
  // screen.
  StartGameCast(0);
}

void GameController::ShowOvertime() {
  IsMatchTieOnEnd = true;
  OverTimeText->object().SetActive(true);
  Quarter->object().SetActive(false);
  QuaterText->object().SetActive(false);
}

void GameController::EndGameNow() { LeaveFinishedMatch(PlayerTeamScore, AI_TeamScore); }

void GameController::KeepResult(int user_score, int opponent_score) {
  // The final screen stores the result and LeaveFinishedMatch asks for it again on the way out;
  // the second request must not record the match twice.
  if (std::exchange(result_kept_, true)) return;
  // The season, when there is one, deletes the match's own saved match in the same commit as the result.
  const bool owned = owns_saved_match_;
  // OnMatchDecided stands first in the condition, so it is called whether or not there is a saved
  // match to remove. The deletion below is for the case where it returns false.
  if (!Port<SeasonPort>().OnMatchDecided(user_score, opponent_score, owned) && owned &&
      SaveDataManager::_Inst)
    SaveDataManager::_Inst->DeleteSavedGame();
  owns_saved_match_ = false;
}

void GameController::LeaveFinishedMatch(int user_score, int opponent_score) {
  if (Season()) Season()->MainMenuLoaded = false;
  ApplicationManager::IsUserQuitTheGame = false;
  KeepResult(user_score, opponent_score);
  Port<SeasonPort>().GameEnd(user_score, opponent_score, true);
  Service<Scenes>().Load(StringConstants::MAIN_MENU_UI_SCENE);
}

void GameController::GameOver() {
  IsGameOver = true;
  // A level score picks AI_TeamName here, but the text for a draw does not use it. A 17 to 14 win
  // names the user's team with 17 points.
  const std::string& winner = PlayerTeamScore > AI_TeamScore ? PlayerTeamName : AI_TeamName;
  WinnnerText->text = PlayerTeamScore == AI_TeamScore ? "Match Draw"
                                                      : fmt::format("{} won with {} Points", winner,
                                                                    std::max(PlayerTeamScore, AI_TeamScore));
  GameOverPanel->SetActive(true);
  if (Season()) Season()->MainMenuLoaded = false;
  Port<SeasonPort>().startGameUpdate("5 Passes", 3, 2, " 2 Coverages Failed", PlayerTeamScore, AI_TeamScore,
                                     true);
  Service<Scenes>().Load(StringConstants::MAIN_MENU_UI_SCENE);
  LogInfo("GameOver");
}

}  // namespace tevra
