#pragma once

namespace tevra::StringConstants {

// Ids in the menu's stack of open windows, which the back key closes from the top.
inline constexpr char exitString[] = "Exit";
inline constexpr char roomString[] = "Room";

}  // namespace tevra::StringConstants
