#pragma once

#include <string>
#include <vector>

#include "frame/play_enums.h"
#include "platform/core/math.h"
#include "platform/json/fields.h"

namespace tevra {

/// Every formation play and coverage, and the editor's building blocks. Positions are authored around the
/// origin and moved to the ball when a play is placed.
struct PlayBooksData {
  /// One placed player.
  struct PlayPlayerData {
    PlayEditorEnums::TeamPlayers RoleName{};
    PlayEditorEnums::Team PlayerTeam{};
    platform::Vec3 Position{};
    PlayEditorEnums::PathType PlayerPathType{};
    std::vector<platform::Vec3> RoutePositions;
    std::vector<platform::Vec3> CreepRoutePositions;  ///< His movement before the snap.

    TEVRA_JSON_FIELDS(RoleName, PlayerTeam, Position, PlayerPathType, RoutePositions, CreepRoutePositions)
  };

  /// A formation play's diagram for one hash mark.
  struct HashData {
    BallHashPos HashSide{};
    std::string PlayImage;  ///< A resource name.

    /// The picture's name without its folders, which is the label in the play picker.
    std::string PlayDisplayName() const { return PlayImage.substr(PlayImage.rfind('/') + 1); }

    TEVRA_JSON_FIELDS(HashSide, PlayImage)
  };

  /// One formation play.
  struct PlayData {
    std::vector<PlayPlayerData> playPlayerData;
    std::string Name;
    std::string ID;
    std::string PerssonelGroup;
    std::string Variation;
    bool HasUnderCenter = false;
    std::vector<HashData> hashDats;

    TEVRA_JSON_FIELDS(playPlayerData, Name, ID, PerssonelGroup, Variation, HasUnderCenter, hashDats)
  };

  struct Play {
    std::string Name;
    std::vector<PlayData> formationPlayData;

    TEVRA_JSON_FIELDS(Name, formationPlayData)
  };

  struct PlayBook {
    std::string Name;  ///< One of PlayEditorStrings.
    std::vector<Play> plays;

    TEVRA_JSON_FIELDS(Name, plays)
  };

  struct Coverage {
    EnumData::typesOfDifficulty Difficulty{};
    std::vector<PlayPlayerData> playPlayerData;
    std::string Name;  ///< Holds its family's name and "R-HASH" or "L-M-HASH".
    std::string ID;

    TEVRA_JSON_FIELDS(Difficulty, playPlayerData, Name, ID)
  };

  struct Levels {
    EnumData::typesOfDifficulty Difficulty{};
    std::vector<Coverage> coverages;

    TEVRA_JSON_FIELDS(Difficulty, coverages)
  };

  /// The coverages that the editor has paired with a formation play.
  struct CoveragesForPlay {
    std::string Name;
    std::string ID;
    std::vector<std::string> MyCoverages;

    TEVRA_JSON_FIELDS(Name, ID, MyCoverages)
  };

  /// A spot in a personnel group or a variation.
  struct PlayerData {
    std::string RoleName;  ///< The name of a PlayEditorEnums::TeamPlayers value.
    platform::Vec3 Position{};

    TEVRA_JSON_FIELDS(RoleName, Position)
  };

  struct PlayerGroup {
    std::string Name;
    std::string ID;
    std::vector<PlayerData> PlayersPositionInfo;

    TEVRA_JSON_FIELDS(Name, ID, PlayersPositionInfo)
  };
  using OffencePerssonelGroup = PlayerGroup;
  using DefenceVariations = PlayerGroup;

  /// A route template.
  struct RouteData {
    PlayEditorEnums::RouteTypes RouteName{};
    PlayEditorEnums::PathType pathType{};
    std::vector<platform::Vec3> NodePositions;  ///< Relative to the player who takes it.

    TEVRA_JSON_FIELDS(RouteName, pathType, NodePositions)
  };

  std::vector<PlayBook> playBooks;  ///< By EnumData::typeOfPlays.
  std::vector<DefenceVariations> Variations;
  std::vector<OffencePerssonelGroup> PerssonelGroup;
  std::vector<Levels> levels;         ///< By EnumData::typesOfDifficulty.
  std::vector<RouteData> _RouteData;  ///< By PlayEditorEnums::RouteTypes.
  std::vector<CoveragesForPlay> coveragesForPlays;

  TEVRA_JSON_FIELDS(playBooks, Variations, PerssonelGroup, levels, _RouteData, coveragesForPlays)
};

}  // namespace tevra
