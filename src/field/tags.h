#pragma once

namespace tevra::StringConstants {

// The tags of the field's objects, by which a contact tells what it has touched.
inline constexpr char OffencePlayerTag[] = "PlayerOffence";
inline constexpr char DefencePlayerTag[] = "PlayerDefence";
inline constexpr char EndZoneTagLeft[] = "LeftEndZone";
inline constexpr char EndZoneTagRigt[] = "RightEndZone";
inline constexpr char OffencePlayerBodyTag[] = "PObodyTag";
inline constexpr char DefencePlayerBodyTag[] = "PDbodyTag";
inline constexpr char OffencePlayerAreaTag[] = "POAreaTag";
inline constexpr char DefencePlayerAreaTag[] = "PDAreaTag";

}  // namespace tevra::StringConstants
