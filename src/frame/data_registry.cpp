#include "frame/data_registry.h"

#include "frame/data_asset.h"
#include "frame/records/animation_data.h"
#include "frame/records/match_tables.h"
#include "frame/records/opponent_drives.h"
#include "frame/records/playbook.h"
#include "frame/records/video_catalogue.h"

namespace tevra {
namespace {

template <class Record>
Record& Cached(std::shared_ptr<Record>& cache, const char* name) {
  if (!cache) cache = std::make_shared<Record>(LoadDataAsset<Record>(name));
  return *cache;
}

}  // namespace

void ClassReferencesData::OnCreate() {
  if (!instance) instance = this;
}

GameVariableData& ClassReferencesData::gameVariableData() {
  return Cached(_gameVariableData, "GameVariableData");
}

PlayBooksData& ClassReferencesData::playBooksData() { return Cached(_playBooksData, "PlayBooksData"); }

PlayBooksData& ClassReferencesData::playBooksData_plays() {
  return Cached(_playBooksData_Plays, "PlayBooksData_plays");
}

AnimationData& ClassReferencesData::AnimationData() { return Cached(_animationData, "AnimationData"); }

PlayerCatchData& ClassReferencesData::PlayerCatchData() {
  return Cached(_playerCatchData, "PlayerCatchData");
}

VirtualCoachVideoData& ClassReferencesData::VirtualCoachVideoData() {
  return Cached(_virtualCoachVideoData, "VirtualCoachVideoData");
}

ComputerSimulationEvents& ClassReferencesData::ComputerSimulationEvents() {
  return Cached(_computerSimulationEvents, "ComputerSimulationEvents");
}

}  // namespace tevra
