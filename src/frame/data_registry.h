#pragma once

#include <memory>

#include "platform/scene.h"

namespace tevra {

struct AnimationData;
struct ComputerSimulationEvents;
struct GameVariableData;
struct PlayBooksData;
struct PlayerCatchData;
struct VirtualCoachVideoData;

/// Hands out the data assets, whose records are in frame/records. Every scene that needs them holds one
/// registry. Each scene gets a fresh copy of an asset at its first use, so what it changes goes with the
/// scene.
class ClassReferencesData : public Component {
 public:
  static inline Ref<ClassReferencesData> instance;

  GameVariableData& gameVariableData();
  PlayBooksData& playBooksData();
  /// The same playbooks and plays in the same order, with the pictures for the play picker.
  PlayBooksData& playBooksData_plays();
  tevra::AnimationData& AnimationData();
  tevra::PlayerCatchData& PlayerCatchData();
  tevra::VirtualCoachVideoData& VirtualCoachVideoData();
  tevra::ComputerSimulationEvents& ComputerSimulationEvents();

 private:
  void OnCreate() override;

  std::shared_ptr<GameVariableData> _gameVariableData;
  std::shared_ptr<PlayBooksData> _playBooksData;
  std::shared_ptr<PlayBooksData> _playBooksData_Plays;
  std::shared_ptr<tevra::AnimationData> _animationData;
  std::shared_ptr<tevra::PlayerCatchData> _playerCatchData;
  std::shared_ptr<tevra::VirtualCoachVideoData> _virtualCoachVideoData;
  std::shared_ptr<tevra::ComputerSimulationEvents> _computerSimulationEvents;
};

}  // namespace tevra
