#pragma once

namespace tevra::StringConstants {

// The animation triggers of the play clock's panel, which slide it in and out.
inline constexpr char PlayClockExit[] = "PlayClockExit";
inline constexpr char PlayClockEnter[] = "PlayClockEnter";

}  // namespace tevra::StringConstants
