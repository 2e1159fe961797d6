#pragma once

#include "frame/ports.h"
#include "season/season_state.h"

namespace tevra {

/// The season in memory: league, weeks and play-offs. It sits alone on an object at the top of the menu scene
/// and lasts for the run; the copy that a later load of that scene brings removes itself.
/// Operations that begin with "SG" rebuild a saved season. Each theme has its file in season/controller.
class SeasonModeManager : public Component,
                          public SeasonMatchState,
                          public SeasonWeeks,
                          public SeasonPlayOffs,
                          public SeasonSpareFields {
 public:
  using Match = Fixture;
  struct PlayOffTeams {
    PlayOffTeams() = default;
    PlayOffTeams(const std::string& dist, const std::string& name) : PlayOffTeams(dist, name, dist, name) {}
    PlayOffTeams(const std::string& dist1, const std::string& name1, const std::string& dist2,
                 const std::string& name2);

    TeamPtr first;
    TeamPtr second;
  };

  /// `plTeam` while there is no season.
  static constexpr char kNoTeam[] = "none";
  static inline Ref<SeasonModeManager> instance;

  /// The level that the user has selected.
  static SeasonLevel Level();
  /// The live record of the season.
  static SeasonModeSaveData& Record();
  const League& league() const { return ModeTeamNameMap; }
  const Bracket& bracket() const { return PlayoffTeamNumList; }
  /// Won or lost: there is no further match.
  bool HasEnded() const;

  // The league.
  /// Makes a league with no games played for the selected level.
  void FillTeamNames();
  void GetTeamData() { Start(StartWaits()); }
  void EmptyTeamData() { LogInfo("Empty Team Data"); }
  /// Forgets the running season, but not the saved one.
  void clearAllData();
  /// The same, and loads the menu scene again.
  void resetSeasonMode();

  // Weeks.
  void ClearWeekMatchMap() { MatchWeekMap.clear(); }
  /// Also picks the home side, and adds the fixture to the record.
  void AddWeekMatch(int week, const std::string& teamA, const std::string& teamB);
  void SGAddWeekMatch(int week, const std::string& teamA, const std::string& teamB, bool isAHome);
  /// Finds the user's fixture of every week, once all have been added.
  void FillPlayerMatches();
  /// Books the user's result, plays the week's other games, and goes on to the next week or the play-offs.
  void MoveToNextMatch(int scorePlayer, int scoreAI);
  void RunMatchSimulation(Match& m, Team& a, Team& b);
  void awardPointsToWinner(Team& a, Team& b, int scoreA, int scoreB) { BookResult(a, b, scoreA, scoreB); }
  void SGmoveToCurrentMatch(int week);
  void setHelmetsOnVsScreenRegular();
  void clearScheduleElementsAr() { scheduleElementsAr.clear(); }
  /// Throws when the week has a row already.
  void AddScheduleElementsAr(int week, MatchScheduleElement& row);

  // Standings.
  /// Draws the standings after the week just played, and hands the league's teams to the record.
  void updateHighSchoolStandingString();
  /// Only empties the standings.
  void SGupdateHighSchoolStandingString();
  /// Sorts rows of the standings by their wins, fewest first, and copies them to `SortedChildList`.
  bool bubbleSort(std::vector<Ref<Object>>& list);
  static bool SortTheMaxScorer(const Team& t1, const Team& t2) { return OutranksForSeeding(t1, t2); }

  // Play-offs.
  void DecidePlayOffFinalists();
  /// Sets up the next stage: after the draw, and after every game that the user did not lose.
  void PlayOffMatchHandler(int scorePlayer, int scoreAI, bool hasPlayedMatch);
  /// Settles a stage's other games and moves the winners on.
  void MoveToNextPlayOff(int scorePlayer, int scoreAI, bool hasPlPlayed);
  void RunPlayOffSimulation(Team& team1, Team& team2);
  void enablePlayOffScreens(bool showEligibleScreen);
  void SGPlayOffSetter();
  /// Also draws the home side.
  void setHelmetsOnVsScreenPlayOff();

  // The saved season.
  /// Writes the record, and the changes of `also` in the same commit. Waits while a result is being recorded.
  void Save(const std::vector<SettingsStore::Change>& also = {});
  void SGfillTeamModeMap();
  /// False when the record that was last read cannot be played on with the present team lists.
  bool SavedSeasonFits() const;

  // To and from a match.
  /// For the versus screen, in every game mode: tells the match whether it is a final.
  void OnMatchStarting();
  /// The change that notes which week or stage the saved match belongs to, if any.
  std::vector<SettingsStore::Change> OnMatchSaved();
  /// Takes a saved match from its season.
  static SettingsStore::Change Disowning();
  /// The saved match is this season's present game.
  bool HasSavedMatch() const;
  /// The final score of the running match is on the screen. A season's match leaves its result on the disk,
  /// and a match that owns the saved match deletes it, in the same commit.
  void OnMatchDecided(int scorePlayer, int scoreAI, bool ownsSavedMatch);
  /// After a start that cut a hand-over short: books the result that a decided match left, if it is the
  /// result of the game that the season is waiting for.
  void TakeResultLeftBehind();
  void GameEnd(int scorePlayer, int scoreAI, bool realMatch);
  void startGameUpdate(const std::string& noOfPasses, int touchdowns, int interceptions,
                       const std::string& coveragesFailed, int scorePlayer, int scoreAI, bool hasPlayed);
  /// Waits for the menu, and records the result if the match was the season's.
  Routine GameEndUpdate(int scorePlayer, int scoreAI, bool realMatch);

 private:
  void OnCreate() override;
  Routine StartWaits();

  MatchScheduleElement& RowOf(int week) const;
  void PrepareWeek();

  void OpenFirstStage();
  void OpenNextStage(int scorePlayer, int scoreAI, bool hasPlayedMatch);
  void PairUser();
  void TakeOpponent();
  void ShowStage(int stage);
  void WriteBracketNames(int stage);
  void ShowEnding();
  void StorePlayOffs();

  /// The week or stage that the running match is played for, if it is the season's.
  std::optional<std::string> GameOfRunningMatch() const;
  void ReopenSeasonFor(const std::string& game);
  /// Books the result of the season's present game, and saves the season.
  void TakeResult(int scorePlayer, int scoreAI, bool realMatch);
  void RecordResult(int scorePlayer, int scoreAI, bool realMatch);

  /// A result is being recorded, and the season is written once, when that is done.
  bool saves_held_ = false;
  /// The week or stage that the match decided last was played for, until its end is handed over.
  std::optional<std::string> decided_game_;
};

}  // namespace tevra
