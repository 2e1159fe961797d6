#pragma once

#include <string_view>

#include "frame/enum_data.h"

// The vocabulary of the playbook. Both the numbers and the names of these occur in stored data.

namespace tevra {
namespace PlayEditorEnums {

/// A player's role.
TEVRA_ENUM(TeamPlayers, QB, HB, FB, WR, TE, LT, RT, LG, RG, C, DT, LB, DB, FS, SS, DE, NT, Empty)

TEVRA_ENUM(Team, OFFENSE, DEFENSE, EMPTY)
TEVRA_ENUM(PathType, STRAIGHT, CURVE, BLOCK, CREEPMOVEMENT, EMPTY)

/// The number is the template's row in PlayBooksData::_RouteData.
TEVRA_ENUM(RouteTypes, GO, CORNER, DEEPOUT, COMEBACK, POST, DIG, CURL, QUICKOUT, QUICKIN, WHIP, SLANT, DRAG,
           DRIVE, WHEEL, HITCH, FLAT, SWING, ANGLE, OVERTHEBALL, BURST, GOBACK, PLAY_ACTION_PULL_LEFT,
           PLAY_ACTION_PULL_RIGHT, PLAY_ACTION_BLOCK_DOWN_RIGHT, PLAY_ACTION_BLOCK_DOWN_LEFT,
           FIVE_SEVEN_STEP_BLOCK_LEFT, FIVE_SEVEN_STEP_BLOCK_RIGHT, THREE_STEP_BLOCK_LEFT,
           THREE_STEP_BLOCK_RIGHT, SHOTGUN_3_STEP_DROP, SHOTGUN_5_STEP_DROP, SHOTGUN_7_STEP_DROP,
           SHOTGUN_PLAYACTION_FAKE_RIGHT_QB, SHOTGUN_PLAYACTION_FAKE_RIGHT_HB,
           SHOTGUN_PLAYACTION_FAKE_LEFT_QB, SHOTGUN_PLAYACTION_FAKE_LEFT_HB, UNDER_CENTER_3_STEP_DROP,
           UNDER_CENTER_5_STEP_DROP, UNDER_CENTER_7_STEP_DROP, UNDER_CENTER_PLAYACTION_RIGHT_QB,
           UNDER_CENTER_PLAYACTION_RIGHT_HB, UNDER_CENTER_PLAYACTION_LEFT_QB, UNDER_CENTER_PLAYACTION_LEFT_HB)

TEVRA_ENUM(BodyType, FatBodyType, MediumBodyType, ThinBodyType)
TEVRA_ENUM(PassType, ChestPass, HeadPass, OverHeadPass)

/// What an entry of the play picker or of the editor's lists stands for.
TEVRA_ENUM(PrefabTypeEnums, PLAYBOOK, PLAY, PERSONNEL, VARIATION, FORMATIONPLAY, LEVELS, COVERAGES)

/// An unknown name gives false and the enumeration's first value.
template <platform::NamedEnum E>
bool TryParseEnum(std::string_view aName, E& value) {
  const auto parsed = EnumFromName<E>(aName);
  value = parsed.value_or(E{});
  return parsed.has_value();
}

}  // namespace PlayEditorEnums

/// The names of the four playbooks.
namespace PlayEditorStrings {

inline constexpr char THREESTEP[] = "THREE STEP";
inline constexpr char FIVESTEP[] = "FIVE STEP";
inline constexpr char SEVENSTEP[] = "SEVEN STEP";
inline constexpr char PLAYACTION[] = "PLAY ACTION";

}  // namespace PlayEditorStrings
}  // namespace tevra
