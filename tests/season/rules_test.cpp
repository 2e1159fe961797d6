/*
 * Checks the season's rules without starting the application: simulated games, ranking, play-off
 * seeding and brackets, the draw of fixtures, home games and match dates. Small leagues are built
 * with LeagueOf or BracketOf from one-letter team names, and Letters turns a resulting order back
 * into one string to compare. Tests of chance use a fixed seed and count many draws, so their
 * tolerances are met or missed the same way at each run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "season/rules/bracket.h"
#include "season/rules/other_half.h"
#include "season/rules/schedule.h"
#include "season/rules/simulation.h"

namespace tevra {
namespace {

using platform::Random;
using testing::ElementsAre;

struct Standing {
  const char* division;
  const char* name;
  int wins = 0;
  int points = 0;
};

// Teams are added in the order listed, which matters to the tests: level teams are told apart by
// that order.
League LeagueOf(const std::vector<Standing>& standings) {
  League league;
  for (const Standing& standing : standings) {
    league.Add(standing.division, standing.name);
    league.at(standing.name).win = standing.wins;
    league.at(standing.name).pointfor = standing.points;
  }
  return league;
}

std::string Letters(const std::vector<TeamPtr>& teams) {
  std::string letters;
  for (const TeamPtr& team : teams) letters += team->tName;
  return letters;
}

/// Each letter is a team.
Bracket BracketOf(std::string_view letters) {
  League league;
  // The braces make a one-letter string of the character. The teams share one nameless division
  // and have no wins or points, so their order is the order of the letters.
  for (const char letter : letters) league.Add("", {letter});
  return {league.teams()};
}

TEST(Simulation, GamesNeverEndLevelAndTheSecondTeamScoresSixTimesInTen) {
  Random random(1);
  int points_a = 0;
  int points_b = 0;
  constexpr int kGames = 5000;
  for (int game = 0; game < kGames; ++game) {
    // Fresh teams for each game, so that their totals are those of this game and can be compared
    // crosswise: what one scored the other conceded, and one's win is the other's loss.
    Team a, b;
    SimulateGame(a, b, random);
    ASSERT_NE(a.currMatchScore, b.currMatchScore);
    ASSERT_EQ(std::tie(a.pointfor, a.pointagainst, a.win), std::tie(b.pointagainst, b.pointfor, b.lost));
    ASSERT_EQ(a.win == 1, a.currMatchScore > b.currMatchScore);
    points_a += a.currMatchScore;
    points_b += b.currMatchScore;
  }
  EXPECT_NEAR(points_b / double(points_a + points_b), 0.6, 0.01);
  // Six and a half drives of 16/3 points, and a little extra time.
  EXPECT_NEAR((points_a + points_b) / double(kGames), 35, 1);
}

TEST(Simulation, ATeamsStrengthIsSettledAtItsSecondGameOnly) {
  const struct {
    int games, wins, losses;
    bool wins_next;
    // The strength expected after the game. With one game behind it, a team that reaches two wins
    // gets 8 and one with two losses gets 3, while 1-1 leaves 5. Wins are looked at first: the
    // fifth row ends at 2-2 and gives 8. The last two rows play a first and a third game, which
    // settle nothing.
    int strength;
  } cases[] = {{1, 1, 0, true, 8}, {1, 0, 1, false, 3}, {1, 1, 0, false, 5}, {1, 0, 2, true, 3},
               {1, 1, 2, true, 8}, {0, 1, 0, true, 5},  {2, 1, 1, true, 5}};
  for (const auto& c : cases) {
    Team team;
    team.matchCount = c.games;
    team.win = c.wins;
    team.lost = c.losses;
    // The first team never scores with a strength of 1, and nearly always with an overwhelming one.
    Team opponent;
    opponent.winProb = c.wins_next ? 1 : 1000000;
    Random random(1);
    // The team under test goes second, so the opponent's strength alone decides who wins.
    SimulateGame(opponent, team, random);
    EXPECT_EQ(team.winProb, c.strength) << c.games << " games, " << c.wins << "-" << c.losses;
  }
}

TEST(Ranking, StandingsGoByWinsAloneAndSeedingAlsoByPoints) {
  const League league =
      LeagueOf({{"X", "a", 2, 10}, {"Y", "e"}, {"X", "b", 2, 90}, {"X", "c", 5, 1}, {"X", "d", 0, 99}});
  // Teams a and b both have two wins and keep their listed order, although b has 90 points to 10.
  // In the seeding below, those points put b ahead.
  EXPECT_EQ(Letters(Standings(league)[0].teams), "cabd");
  EXPECT_EQ(Standings(league)[1].name, "Y");

  std::vector<TeamPtr> teams = DivisionsOf(league)[0].teams;
  SortForSeeding(teams);
  EXPECT_EQ(Letters(teams), "cbad");

  teams = BracketOf("abcd").teams;
  SortForSeeding(teams);
  // Pins the order that equal teams get: four level teams come out reversed. A stable sort would
  // leave them as "abcd" and change who meets whom.
  EXPECT_EQ(Letters(teams), "dcba") << "level teams change places at every comparison";
}

TEST(Seeding, RookieKeepsItsDistrictsTogetherAndHigherLevelsRiseWithWins) {
  const League league = LeagueOf({{"DISTRICT 8", "a", 3},
                                  {"DISTRICT 8", "b", 9},
                                  {"DISTRICT 8", "x", 2},
                                  {"DISTRICT 4", "c", 6},
                                  {"DISTRICT 4", "d", 3},
                                  {"DISTRICT 7", "e", 1},
                                  {"DISTRICT 7", "f", 0},
                                  {"DISTRICT 5", "g", 4},
                                  {"DISTRICT 5", "h", 8}});
  // The best two of each district qualify, so x is out with two wins while f is in with none.
  // Rookie lists districts 4, 5, 7 and 8 in turn, the better team first: c and d, h and g, e and
  // f, b and a.
  EXPECT_EQ(Letters(SeedBracket(league, SeasonLevel::Rookie).teams), "cdhgefba");
  // The same eight teams by rising wins: 0, 1, 3, 3, 4, 6, 8, 9.
  EXPECT_EQ(Letters(SeedBracket(league, SeasonLevel::Collegiate).teams), "feadgchb");

  const League lone_team = LeagueOf({{"DISTRICT 4", "a"}});
  EXPECT_THROW(SeedBracket(lone_team, SeasonLevel::Rookie), std::out_of_range);
  EXPECT_THROW(SeedBracket(lone_team, SeasonLevel::AllPro), std::out_of_range);
}

TEST(Bracket, AllProByesMeetTheWildCardWinners) {
  const Bracket wild_cards = BracketOf("abcdefghijkl");
  // Teams are numbered from 1, and 0 means no opponent. Numbers 1, 2, 9 and 10 are a, b, i and j.
  for (const int bye : {1, 2, 9, 10}) EXPECT_EQ(OpponentNumber(wild_cards, bye), 0);
  EXPECT_EQ(OpponentNumber(wild_cards, 12), 11);
  for (const int loser : {5, 4, 7, 12}) wild_cards.at(loser).isKicked = true;

  const Bracket second = Survivors(wild_cards);
  // The winners c, f, h and k are placed beside the byes, giving the pairs a-f, b-c, i-h and j-k.
  EXPECT_EQ(Letters(second.teams), "afbcihjk");
  EXPECT_THAT(GamesOf(second),
              ElementsAre(BracketGame{8, 7}, BracketGame{6, 5}, BracketGame{4, 3}, BracketGame{2, 1}));
  for (const int loser : {1, 4, 6, 7}) second.at(loser).isKicked = true;
  EXPECT_EQ(Letters(Survivors(second).teams), "fbik");
}

TEST(Bracket, TheOtherHalfFavoursTheSecondOfAPairFiveTimesInNine) {
  Random random(1);
  int second = 0;
  for (int draw = 0; draw < 9000; ++draw) second += DrawOtherHalfWinners({"a", "b"}, random).at(0) == "b";
  // Five ninths of 9000 is 5000, and 150 is about three standard deviations.
  EXPECT_NEAR(second, 5000, 150);
}

TEST(Schedule, TeamsAreDealtToThePlansNumbersEvenly) {
  const MatchMakingData plan{{{{{"1", "3"}}}, {{{"3", "2"}}}}};
  Random random(1);
  std::map<std::string, int> orders;
  for (int draw = 0; draw < 6000; ++draw) {
    const std::vector<Pairing> games = DrawPairings(plan, {"a", "b", "c"}, random);
    // Number 3 plays in both weeks, so whichever team is dealt it must turn up in both games.
    ASSERT_EQ(games.at(0).teamB, games.at(1).teamA);
    ASSERT_EQ(games[1].week, 2);
    // The key lists the teams dealt numbers 1, 2 and 3. Three teams have six orders, so 6000 draws
    // give about 1000 of each.
    ++orders[games[0].teamA + games[1].teamB + games[0].teamB];
  }
  EXPECT_THAT(orders, testing::AllOf(testing::SizeIs(6),
                                     testing::Each(testing::Pair(
                                         testing::_, testing::AllOf(testing::Gt(900), testing::Lt(1100))))));

  // With three teams the valid numbers are 1 to 3. Text that is not wholly a number is refused in
  // the same way, so "1x" does not pass for 1.
  for (const char* number : {"0", "4", "", "1x"}) {
    EXPECT_THROW(DrawPairings({{{{{"1", number}}}}}, {"a", "b", "c"}, random), std::out_of_range) << number;
  }
}

TEST(Schedule, TheTeamWithFewerHomeGamesHostsAndOtherwiseTheSecond) {
  Team a, b;
  // Neither has hosted yet, so the second team does. It then has one home game to none, and the
  // next call picks the first.
  EXPECT_FALSE(AssignHomeGame(a, b));
  EXPECT_TRUE(AssignHomeGame(a, b));
  EXPECT_EQ(std::pair(a.hmMatchCnt, b.hmMatchCnt), std::pair(1, 1));
}

TEST(Schedule, EachLevelPlaysOnItsOwnDayAfterThe23rdOfAugust) {
  // The 23rd is a Sunday in 2026 and a Friday in 2024.
  EXPECT_EQ(MatchDateText(SeasonLevel::Rookie, 2026, 1), "28/08/26");
  // When the 23rd is itself the level's day, the first week is the one after it.
  EXPECT_EQ(MatchDateText(SeasonLevel::Rookie, 2024, 1), "30/08/24");
  EXPECT_EQ(MatchDateText(SeasonLevel::Collegiate, 2026, 13), "21/11/26");
  EXPECT_EQ(MatchDateText(SeasonLevel::AllPro, 2026, 1), "08/30/26");
  // Week 18 is 17 weeks after 30 August. This level's dates put the month first.
  EXPECT_EQ(MatchDateText(SeasonLevel::AllPro, 2026, 18), "12/27/26");
}

}  // namespace
}  // namespace tevra
