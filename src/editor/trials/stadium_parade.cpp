/*
 * Walks through the Collegiate teams and raises each one's stadium under this object for four
 * seconds. The space key starts the routine, which strips and lowers each team's name into the key
 * that finds the model.
 */
#include "editor/trials/stadium_parade.h"

#include "field/stadium/stadium_art.h"
#include "field/stadium/stadium_model.h"
#include "frame/data_asset.h"
#include "frame/records/match_tables.h"
#include "platform/text/strings.h"

namespace tevra {
namespace {

constexpr double kSecondsEach = 4;

}  // namespace

std::string TestScript::TeamName(std::string TempString) {
  return Without(std::move(TempString), " ", "UNIVERSITY", "COLLEGE", "A&M", "A&T", "TECH", "STATE",
                 "CENTRAL");
}

void TestScript::Update() {
  if (DeveloperKeyPressed("Space")) StartParade();
}

Routine TestScript::MakeStadium() {
  const auto& teams = LoadDataAsset<GameVariableData>("GameVariableData").teamData.tevraColligeateTeam;
  for (const auto& team : teams) {
    // The last stadium stays up when the loop ends, until a later parade takes it down here.
    if (MadeStadium) MadeStadium->Destroy();
    LogInfo("{}", team.nameOfTeam);
    const std::string key = LowerCase(TeamName(team.nameOfTeam));
    LogInfo("{}", key);
    MadeStadium =
        RaiseStadium(*RequireResource<Model>(TeamStadium(key, "Collegiate")), object(), nullptr, {});
    co_await Seconds(kSecondsEach);
  }
}

}  // namespace tevra
