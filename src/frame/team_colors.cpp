/*
 * Looks up a team's two colours in the "TeamColors" data asset and falls back to the theme's
 * colours.
 */
#include "frame/team_colors.h"

#include "frame/data_asset.h"
#include "frame/kit/theme.h"
#include "platform/json/fields.h"

namespace tevra {
namespace {

struct TeamColorTable {
  struct Row {
    std::string nameOfTeam;
    std::string primary;
    std::string secondary;

    TEVRA_JSON_FIELDS(nameOfTeam, primary, secondary)
  };

  std::vector<Row> teams;

  TEVRA_JSON_FIELDS(teams)
};

}  // namespace

// Names must match exactly, including case. If a name occurs twice, the first row wins.
TeamColors ColorsOfTeam(const std::string& name) {
  for (const TeamColorTable::Row& row : LoadDataAsset<TeamColorTable>("TeamColors").teams) {
    if (row.nameOfTeam == name) return {Color::Parse(row.primary), Color::Parse(row.secondary)};
  }
  return {Theme::kRaised, Theme::kGold};
}

}  // namespace tevra
