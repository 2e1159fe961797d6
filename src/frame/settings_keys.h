#pragma once

namespace tevra::StringConstants {

// Keys and values of the settings store. The store is one set of keys for the whole game, so they are listed
// together here, where a clash between two of them shows.
inline constexpr char YES[] = "Yes";
inline constexpr char NO[] = "No";

inline constexpr char MusicPP[] = "MusicPP";
inline constexpr char SoundPP[] = "SoundPP";
inline constexpr char SelectedCameraView[] = "SelectedCameraView";

inline constexpr char PlayerSavedDataPP[] = "PlayerSavedGame";
inline constexpr char SesonModeSaveGamePP[] = "SeasonModeSavedGame";
/// Names the week or stage of the saved season that the saved match belongs to.
inline constexpr char SavedMatchOfSeasonPP[] = "SavedMatchOfSeason";
/// The final score of a season's match, from the moment it is shown until the season has taken it.
inline constexpr char ResultOfSeasonMatchPP[] = "ResultOfSeasonMatch";

inline constexpr char IsUserRegesterd[] = "IsUserRegesterd";
inline constexpr char UserName[] = "UserName";
inline constexpr char Password[] = "Password";
inline constexpr char GuestID[] = "GuestID";
inline constexpr char RegesterdUserName[] = "RegesterdUserName";

inline constexpr char IS_GAME_LAUNCHED_FIRST_TIME[] = "IsGameLaunchedFirstTime";
inline constexpr char SELECTED_VC_VIDEO_TO_PLAY[] = "SelectedVideo";
inline constexpr char IsTutorialShowed[] = "IsTutorialShowed";

}  // namespace tevra::StringConstants
