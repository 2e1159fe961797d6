// From losing the ball to getting it back.
#include "match/controller/common.h"
#include "match/rules/opponent_drive.h"

namespace tevra {

// Takes the opponent's possession from the turnover to the user's next play. ChangePossession
// mirrors the yard line, so 20 becomes -20 on the opponent's scale, and starts a routine that
// settles the whole drive at once and shows it as a list. EndOpponentDrive then leads to the
// quarter's end if the drive used up the clock, to a kick-off scene after a score, or back to the
// user through AiChangePossession. CurrentYardLine stays on the user's scale all the while.
void GameController::ChangePossession() {
  LogInfo("Change Possession{}", NameOf(CurrentEvent));
  CurrentGameState = kOpponentDrive;
  CurrentDown = 0;
  CalculateKickoffReturn = IsPuntShown = IsFieldKickShow = false;
  Clocks().ResumeTime();
  Clocks().PausePlayClockTime();

  AI_CurrentYardLine = -CurrentYardLine;
  AI_YardvalOnFirstDown = AI_YardsValueToBeCovered = 0;
  AI_CurrentDown = 1;
  // The opponent's series starts as any other does; the score bar would otherwise read "1st & 0".
  AI_YardsToGoVal = kYardsToGain;
  isAiTouchDown = isAiNeedToSkip = false;
  CurrentDriveString_AI.clear();
  SetAiValToScoreBar(PlayerTeamScore, AI_TeamScore, AI_CurrentYardLine, AI_CurrentDown, CurrentQuarter,
                     AI_YardsToGoVal);
  Start(CalculateNewAILogic());
  PlaceIndicator(false);
}

// Both sides' figures come through here as arguments. A down of 0 also sets the user's CurrentDown
// to 1, through ModifyNumaricValuesToDisplay, so the opponent's down is passed from 1 upward.
void GameController::SetAiValToScoreBar(int LPlayerTeamScore, int LAI_TeamScore, float LCurrentYardLine,
                                        int LCurrentDown, int LCurrentQuarter, int LYardsToGoVal) {
  HomeTeamScore->text = std::to_string(LPlayerTeamScore);
  AwayTeamScore->text = std::to_string(LAI_TeamScore);
  BallOn->text = std::to_string(CurrentYardLineTemp(LCurrentYardLine));
  CurrentDownText->text = ModifyNumaricValuesToDisplay(LCurrentDown);
  YardsToGo->text = std::to_string(LYardsToGoVal);
  Quarter->text = ModifyNumaricValuesToDisplay(LCurrentQuarter);
}

void GameController::PlaceIndicator(bool IsMyPossesion) {
  const Ref<Image>& logo = IsMyPossesion ? HomeTeamDPBackGroundImage : AwayTeamDPBackGroundImage;
  BallIndicator->SetParent(logo->object().Parent(), Keep::LocalPose);
  BallIndicator->SetLocalPosition(indicator_position_);
}

Routine GameController::CalculateNewAILogic() {
  IsAiPlaying = true;
  const DriveResult drive = SettleDrive(
      ClassReferencesData::instance->ComputerSimulationEvents(),
      {AI_TeamName, CurrentYardLine, CurrentQuarter, PlayerTeamScore, AI_TeamScore, Clocks().SecondsLeft()},
      Engine::Current().random());
  typeOfAiEvents = drive.event;
  if (drive.event == EnumData::typeOfAiEvents::Field_Goal) LogInfo("Dif{}", CurrentYardLine + kGoalLine);

  // The drive's time is booked before the test below, so that SecondsLeft() answers for the end of
  // the drive.
  Clocks().matchCountdownTimer += drive.seconds;
  if (drive.stalled) LogInfo("Current Quarter ai{}", CurrentQuarter);
  if (drive.stalled || Clocks().SecondsLeft() < 0) {
    RunOutQuarter();
  } else {
    LogInfo("isTimer ");
    UpdateTimerVal();
  }

  CurrentYardLine = drive.yard_line;
  isAiKickOffReturn = drive.points > 0;
  // Kept for OnOpponentKickOffEnd, which adds it to the list once the kick-off has been shown.
  AdditionalStringForKickOFf = isAiKickOffReturn ? KickOffToUserLine(PlayerTeamName) : "";
  if (isAiKickOffReturn) {
    Clocks().PauseTime();
    AI_TeamScore += drive.points;
    AwayTeamScore->text = std::to_string(AI_TeamScore);
  } else {
    // After a score the bar keeps its old spot until the kick-off scene has ended.
    BallOn->text = std::to_string(PaintedYardLine(CurrentYardLine));
  }
  CurrentDriveString_AI = drive.lines;
  AssignAiDatainGameCast();
  // The one point where the routine suspends; everything above happens in a single step.
  co_await NextFrame();
}

void GameController::RunOutQuarter() {
  clock_label_.Stop();
  Clocks().StopTimer();
  Clocks().ResetTimer();
  Clocks().PauseTime();
  QuarterTimer->text = "00:00";
  // The break is put off to EndOpponentDrive, so that the drive can be read first. IsQuartarOver
  // is not raised here, because Update could then open the break over the list.
  isTimerOverWhileAIPlaying = true;
  LogInfo("isTimerOverWhileAIPlaying {}", isTimerOverWhileAIPlaying);
}

void GameController::EndOpponentDrive() {
  DestroyPlayer();
  LogInfo("isTimerOverWhileAIPlaying{}", isTimerOverWhileAIPlaying);
  // isAiKickOffReturn is left as it is, so a kick-off owed after a score outlives the break,
  // except at half time, when ChangeSides drops it.
  if (std::exchange(isTimerOverWhileAIPlaying, false)) return QuarterTimerEnd();

  CloseGameCast();
  // Leaving after a score takes two calls. The first clears the flag and plays the kick-off, whose
  // end shows the list again; the next finds the flag down and goes on to AiChangePossession.
  if (std::exchange(isAiKickOffReturn, false)) {
    Iskicking = true;
    LogInfo("isAiKickOffReturn{}", isAiKickOffReturn);
    PlayCutScene(CutScene::KickOffReturn, kMidfield, &GameController::OnOpponentKickOffEnd);
    CutScenes().ChangeAiToOffence(true);
    return;
  }
  AiChangePossession();
  TheField().SetCameraOnStart();
  OnPlayerReadyToPlay();
}

void GameController::OnOpponentKickOffEnd() {
  LogInfo("Show Goal");
  StopCutScene();
  Iskicking = false;
  if (!AdditionalStringForKickOFf.empty()) CurrentDriveString_AI.push_back(AdditionalStringForKickOFf);
  BallOn->text = std::to_string(PaintedYardLine(CurrentYardLine));
  AssignAiDatainGameCast();
}

void GameController::AiChangePossession() {
  // Set before SetBallPos, which would keep the old hash mark if the user's last pass had been
  // incomplete.
  CurrentEvent = EventState::Complete;
  IsAiPlaying = false;
  LogInfo("down reseting to 1 on ai changing possession");
  CurrentDown = 0;
  // The spot comes first, because a turnover may have left the ball in the user's end zone.
  SetBallPos();
  SetScoreBarValues();
  CurrentDriveString.clear();
  PlaceIndicator(true);
}

}  // namespace tevra
