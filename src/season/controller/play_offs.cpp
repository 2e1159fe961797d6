// Taking the bracket from stage to stage.
#include "frame/final_game_flag.h"
#include "season/season_mode_manager.h"

namespace tevra {

// The defeat comes from the record, the title from the counter in memory.
bool SeasonModeManager::HasEnded() const {
  return matchIsPlayOff && (Record().hasLostPlayOff || playOffMatchCnt >= kTitleWon);
}

// Seeding counts wins, so the last week's games must all be booked before this runs.
void SeasonModeManager::DecidePlayOffFinalists() {
  for (const TeamPtr& team : ModeTeamNameMap.teams()) LogInfo("{}: {}", team->div, team->tName);
  PlayoffTeamNumList = SeedBracket(ModeTeamNameMap, Level());
  WriteBracketNames(kFirstStage);
}

// The counter picks the step: 0 opens the first stage, 1 to 3 play out the present stage and open
// the next, and 4 becomes 5, the title. `RecordResult` calls this in the play-offs only when the
// user has not lost.
void SeasonModeManager::PlayOffMatchHandler(int scorePlayer, int scoreAI, bool hasPlayedMatch) {
  if (playOffMatchCnt == 0) {
    OpenFirstStage();
  } else if (playOffMatchCnt >= kFirstStage && playOffMatchCnt < kFinalStage) {
    OpenNextStage(scorePlayer, scoreAI, hasPlayedMatch);
  } else {
    ++playOffMatchCnt;
  }
  if (HasEnded()) ShowEnding();
  setHelmetsOnVsScreenPlayOff();
  StorePlayOffs();
}

// A user without a number missed the play-offs, which is recorded as a defeat, so `HasEnded` turns
// true.
void SeasonModeManager::OpenFirstStage() {
  isFinalGameDone = true;
  playOffMatchCnt = kFirstStage;
  const int seed = PlayoffTeamNumList.NumberOf(plTeam);
  Record().hasLostPlayOff = seed == 0;
  if (seed == 0) {
    oppTeam.clear();
  } else if (OpponentNumber(PlayoffTeamNumList, seed) == 0) {
    // A bye: the first stage is played without the user.
    OpenNextStage(0, 0, false);
  } else {
    PairUser();
    TakeOpponent();
  }
}

void SeasonModeManager::OpenNextStage(int scorePlayer, int scoreAI, bool hasPlayedMatch) {
  // The counter rises only after the old stage has been played out. From 3, panel 4 is shown, the
  // survivors are written to it, and `TakeOpponent` then sees 4 and flags the final.
  ShowStage(playOffMatchCnt + 1);
  MoveToNextPlayOff(scorePlayer, scoreAI, hasPlayedMatch);
  WriteBracketNames(++playOffMatchCnt);
  TakeOpponent();
}

void SeasonModeManager::MoveToNextPlayOff(int scorePlayer, int scoreAI, bool hasPlPlayed) {
  Bracket& teams = PlayoffTeamNumList;
  // The league shares these team records, so marks from an earlier stage must go before new losers
  // are marked.
  for (const TeamPtr& team : teams.teams) team->isKicked = false;
  if (hasPlPlayed) {
    const int user = teams.NumberOf(plTeam);
    // The user must have a game here: opponent number 0 makes `at` throw.
    Team& beaten = teams.at(OpponentNumber(teams, user));
    teams.at(user).currMatchScore = scorePlayer;
    beaten.currMatchScore = scoreAI;
    beaten.isKicked = true;
  }
  for (const BracketGame& game : GamesOf(teams))
    RunPlayOffSimulation(teams.at(game.first), teams.at(game.second));
  teams = Survivors(teams);
  PairUser();
}

// The user's own game is skipped, since its loser is already marked. A draw puts out `team2`: at
// 20-20 the first team is not below the second.
void SeasonModeManager::RunPlayOffSimulation(Team& team1, Team& team2) {
  Match game{.teamA = team1.tName, .teamB = team2.tName, .aHome = true};
  if (game.Involves(plTeam)) return;
  RunMatchSimulation(game, team1, team2);
  (team1.currMatchScore < team2.currMatchScore ? team1 : team2).isKicked = true;
}

// A user who is out keeps the last pair of numbers; one who is alone in the bracket gets opponent
// "0".
void SeasonModeManager::PairUser() {
  const int user = PlayoffTeamNumList.NumberOf(plTeam);
  if (user == 0) return;
  currPlayOffTeamNum = std::to_string(user);
  currPlayOffOppNum = std::to_string(OpponentNumber(PlayoffTeamNumList, user));
}

/// Sets up the user's game of the present stage. Alone in the bracket, the user meets the other half's
/// winner.
void SeasonModeManager::TakeOpponent() {
  const int opponent = OpponentNumber(PlayoffTeamNumList, PlayoffTeamNumList.NumberOf(plTeam));
  oppTeam = opponent == 0 ? playOffLeftTeams.at(0) : PlayoffTeamNumList.at(opponent).tName;
  FinalGameFlag::IsFinalGame = playOffMatchCnt == kFinalStage;
}

}  // namespace tevra
