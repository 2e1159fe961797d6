#pragma once

namespace tevra::StringConstants {

// The titles of the play picker: one for each playbook, and one for the picker with no book open.
inline constexpr char ThreeStepPlay[] = "3 STEP PLAY";
inline constexpr char FiveStepPlay[] = "5 STEP PLAY";
inline constexpr char SevenStepPlay[] = "7 STEP PLAY";
inline constexpr char PlayActionPlay[] = "PLAY ACTION";
inline constexpr char PassPlay[] = "PASS PLAY";

// The label of a penalty in the match.
inline constexpr char YardPanelty[] = "5 Yard Penalty";

}  // namespace tevra::StringConstants
