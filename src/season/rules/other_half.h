// The other half of the Rookie and Collegiate brackets: eight teams from outside the league, whose games are
// settled by chance alone.
#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "season/rules/league.h"

namespace tevra {

/// The teams as the team lists name them. Neighbours are paired.
std::vector<std::string> OtherHalfTeams(SeasonLevel level);
/// The same teams as the first stage shows them, each pair in an order drawn by chance.
std::vector<std::string> DrawOtherHalfLineUp(SeasonLevel level, platform::Random& random);
/// The first stage's captions in the order of the lists, as a season saved before the order was kept shows
/// them.
std::vector<std::string> OtherHalfUndrawnLineUp(SeasonLevel level);
/// Whether the names are the first stage's captions, each pair in either order.
bool IsOtherHalfLineUp(SeasonLevel level, const std::vector<std::string>& names);
/// One team of each pair: the second, five times in nine.
std::vector<std::string> DrawOtherHalfWinners(const std::vector<std::string>& teams,
                                              platform::Random& random);

}  // namespace tevra
