#pragma once

#include <string>
#include <vector>

#include "frame/animation_enums.h"
#include "frame/play_enums.h"
#include "platform/core/math.h"
#include "platform/json/fields.h"

namespace tevra {

/// The build and stance of each role, and the numbers that go with each clip.
struct AnimationData {
  struct PlayerData {
    PlayEditorEnums::Team Team{};
    PlayEditorEnums::TeamPlayers Role{};
    int _minjerseyNumber = 0;
    int _maxjerseyNumber = 0;  ///< Excluded.
    float _MinHeight = 0;
    float _MaxHeight = 0;
    AnimationEnums::StanceIntInum WhichStance{};
    PlayEditorEnums::BodyType MyBodyType{};

    TEVRA_JSON_FIELDS(Team, Role, _minjerseyNumber, _maxjerseyNumber, _MinHeight, _MaxHeight, WhichStance,
                      MyBodyType)
  };

  struct PlayerAnimationData {
    std::vector<PlayerData> playerDatas;

    TEVRA_JSON_FIELDS(playerDatas)
  };

  struct CatchData {
    platform::Vec3 Pos{};     ///< Where the hands meet the ball, local to the receiver.
    float DistanceCheck = 0;  ///< The ball's distance at which the clip starts.

    TEVRA_JSON_FIELDS(Pos, DistanceCheck)
  };

  struct NavMeshData {
    float Speed = 0;  ///< 0 leaves the agent's speed as it is.

    TEVRA_JSON_FIELDS(Speed)
  };

  struct TackleData {
    platform::Vec3 TargetPos{};  ///< The point of contact, local to the ball carrier.

    TEVRA_JSON_FIELDS(TargetPos)
  };

  struct Clip {
    std::string AnimationClip;  ///< The name of one of the players' clips.
    float ClipLength = 0;       ///< In seconds.
    AnimationEnums::TriggerEnums Trigger{};
    AnimationData::CatchData CatchData;
    AnimationData::NavMeshData NavMeshData;
    TackleData tackleData;

    TEVRA_JSON_FIELDS(AnimationClip, ClipLength, Trigger, CatchData, NavMeshData, tackleData)
  };

  struct AnimationClipData {
    std::vector<Clip> clips;

    TEVRA_JSON_FIELDS(clips)
  };

  PlayerAnimationData playerAnimationData;
  AnimationClipData animationClipData;

  TEVRA_JSON_FIELDS(playerAnimationData, animationClipData)
};

/// A data asset without fields.
struct PlayerCatchData {
  template <class Mapper>
  void MapFields(Mapper& mapper) {
    mapper.Fields("");
  }
};

}  // namespace tevra
