#pragma once

#include "platform/ui.h"
#include "season/rules/schedule.h"
#include "season/screens/team_badge.h"

namespace tevra {

struct WeekLine;

/// The user's weeks, and the way into the next match. It also generates a season's schedule, and rebuilds a
/// saved one.
class SeasonScheduleScreen : public Component {
 public:
  /// A new season at the selected level. It is saved at once.
  void GenerateMatchSchedule();
  void GenerateRookieMatchSchedule() { Generate(SeasonLevel::Rookie, rookieScheduleObj); }
  void GenerateCollegiateMatchSchedule() { Generate(SeasonLevel::Collegiate, collegiateScheduleObj); }
  void GenerateAllProMatchSchedule() { Generate(SeasonLevel::AllPro, allProScheduleObj); }

  /// Rebuilds the saved season and opens it where it stands.
  void SGgenerateMatchSchedule();
  void SGgenerateRookieMatchSchedule() { Rebuild(SeasonLevel::Rookie); }
  void SGgenerateCollegiateMatchSchedule();
  void SGgenerateAllProMatchSchedule() { Rebuild(SeasonLevel::AllPro); }
  static Date GetNextWeekday(Date start, DayOfWeek day) { return NextWeekday(start, day); }

  /// Makes the rows again in a newly loaded menu scene.
  void AddScheduleElementsToScreen();
  void hideShowTeamPageButton(bool show);
  /// Brings all but the rows up to date, here and on the play-off page. It offers Continue when the season's
  /// match is saved, Play Ball when it is not, and neither once the season has ended.
  void Refresh();

  /// Opens the versus screen, or lets a bye week pass.
  void OnPlayButonClicked();
  void OnContinueButtonClicked();
  void OnBackButton();
  /// For developers: the present game is won, or lost, without being played.
  void testTemporaryMethod();
  void testTemporaryMethodLost();

  Ref<Object> container;
  MatchMakingData rookieScheduleObj;
  MatchMakingData collegiateScheduleObj;
  MatchMakingData allProScheduleObj;
  Ref<Text> plTeamText;
  Ref<Image> plTeamLogo;
  Ref<Button> teamPageBtn;
  Ref<Object> PlayBallButton_ScheduleScreen;
  Ref<Object> ContinueButton_ScheduleScreen;
  std::vector<Ref<Object>> PlayBallButtons_Playoff;
  std::vector<Ref<Object>> ContinueButton_Playoff;
  Ref<TeamBadge> userBadge;
  Ref<Text> recordText;
  Ref<Text> weekText;
  Ref<Text> nextGameText;

 private:
  void Generate(SeasonLevel level, const MatchMakingData& plan);
  void Rebuild(SeasonLevel level);
  void AddWeeks(SeasonLevel level);
  void AddRow(int week, const WeekLine& line);
  void ShowUserTeam();
  void ShowNextGame();
  void Report(int scorePlayer, int scoreAI, bool realMatch);
  void ReportFixedResult(int scorePlayer, int scoreAI);
};

/// A screen of the older navigator.
class TeamScheduleScreen : public Component {
 public:
  void OnLetsPlayButtonClick();

  Ref<Object> SelectModePanel;
};

}  // namespace tevra
