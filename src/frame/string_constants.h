/*
 * Collects the fixed strings by which code and data refer to each other, such as template paths,
 * scene names, store keys, ids and tags, along with menu texts and two address functions. Scene
 * names, store keys and template paths are also defined, in the same namespace, by scene_names.h,
 * settings_keys.h and template_paths.h. A source file can therefore include this header or those,
 * but not both. The constants are inline, so the whole program shares one of each, and the
 * definitions must stay identical wherever they are repeated.
 */
#pragma once

#include <string>

namespace tevra::StringConstants {

// Object templates.
inline constexpr char OPTION_PREFAB_PATH[] = "Prefabs/OptionsPrefab";
inline constexpr char PLAYEDITOR_VERTICAL_LAYOUT_PREFAB_PATH[] = "Prefabs/VerticalLayoutPrefab";
// Differs from the play editor's path only in its suffix, so the two layouts are separate
// templates.
inline constexpr char MATINGPANEL_VERTICAL_LAYOUT_PREFAB_PATH[] =
    "Prefabs/VerticalLayoutPrefab_MatingProcess";
// A template is registered and copied by the same path, so a changed path has to change on both
// sides.
inline constexpr char GAMEPLAY_PLAY_PREFAB_PATH[] = "Prefabs/GamePlayPrefabs/PlayPrefab";
inline constexpr char ObjectThatplayerFollow[] = "Prefabs/ObjectThatplayerFollow";
inline constexpr char ObjectThatPlayerLeaderFollow[] = "Prefabs/ObjectThatPlayerLeaderFollow";
inline constexpr char VIRTUAL_COACH_ELEMENT_PATH[] = "Prefabs/UI/VCVideoElement";
inline constexpr char TEAM_SELECTION_ELEMENT_PATH[] = "Prefabs/UI/TeamSelectionElement";
inline constexpr char COVERAGE_ELEMENT_PATH[] = "Prefabs/UI/CoverageElement";
inline constexpr char MATCH_SCHEDULE_ELEMENT_PATH[] = "Prefabs/UI/MatchScheduleElement";
inline constexpr char WEEK_MATCH_ELEMENT_PATH[] = "Prefabs/UI/WeekMatchElement";
inline constexpr char TEAM_STANDINGS_ELEMENT_PATH[] = "Prefabs/UI/TeamStandingElement";
inline constexpr char DIVISION_STANDINGS_ELEMENT_PATH[] = "Prefabs/UI/DivisionStandingElement";

// Scenes.
inline constexpr char MAIN_MENU_UI_SCENE[] = "MainMenu(UI)";
// GameSceneManagement::LoadSceneAsync compares whole names and ignores any but this one and the
// menu's, whose "(UI)" is part of the name.
inline constexpr char VIRTUAL_COACH_SCENE[] = "VCClassRoom";

/// The tutorial video's address: the setting "tutorial_url", or else its place on the server.
std::string TUTORIAL_VIDEO_PATH();
inline constexpr char TUTORIAL_FILE_NAME[] = "Tutorial_Video";

/// The contact page's address: "/contact/" on the setting "site", or else on the server.
std::string contactURL();

// The down-and-distance conditions, in the order of the coverage-selection tables.
inline constexpr char FIRST_SECOND_DOWN_EIGHT_YARDS_PLUS[] = "FIRST_SECOND_DOWN_EIGHT_YARDS_PLUS";
// By their names, the conditions split first and second down between 7 and 8 yards, and third and
// fourth down between 5 and 6, so whole yards leave no gap.
inline constexpr char FIRST_SECOND_DOWN_LESSTHEN_EQUAL_SEVEN_YARDS[] =
    "FIRST_SECOND_DOWN_LESSTHEN_EQUAL_SEVEN_YARDS";
inline constexpr char THIRD_FOURTH_DOWN_SIX_YARDS_PLUS[] = "THIRD_FOURTH_DOWN_SIX_YARDS_PLUS";
// Each condition's value repeats its constant's name, "LESSTHEN" included, so text compared with
// it needs the same spelling.
inline constexpr char THIRD_FOURTH_DOWN_LESSTHEN_EQUAL_FIVE_YARDS[] =
    "THIRD_FOURTH_DOWN_LESSTHEN_EQUAL_FIVE_YARDS";

// Keys and values of the settings store.
inline constexpr char IS_GAME_LAUNCHED_FIRST_TIME[] = "IsGameLaunchedFirstTime";
inline constexpr char SELECTED_VC_VIDEO_TO_PLAY[] = "SelectedVideo";
// A value to be stored, not a key, as is NO below.
inline constexpr char YES[] = "Yes";
inline constexpr char NO[] = "No";
inline constexpr char MusicPP[] = "MusicPP";
inline constexpr char SoundPP[] = "SoundPP";
// SaveDataManager keeps the match here as shifted JSON. Under another text, matches already saved
// would no longer be found.
inline constexpr char PlayerSavedDataPP[] = "PlayerSavedGame";
// The stored text is spelled differently from the constant's name, and it is the text that finds
// the season. Deleting the season also removes SavedMatchOfSeasonPP in the same commit.
inline constexpr char SesonModeSaveGamePP[] = "SeasonModeSavedGame";
/// Names the week or stage of the saved season that the saved match belongs to.
inline constexpr char SavedMatchOfSeasonPP[] = "SavedMatchOfSeason";
// The spelling is part of the stored key. A corrected one would read as absent wherever the old
// key has been written.
inline constexpr char IsUserRegesterd[] = "IsUserRegesterd";
inline constexpr char UserName[] = "UserName";
inline constexpr char Password[] = "Password";
inline constexpr char GuestID[] = "GuestID";
inline constexpr char RegesterdUserName[] = "RegesterdUserName";
inline constexpr char SelectedCameraView[] = "SelectedCameraView";
inline constexpr char IsTutorialShowed[] = "IsTutorialShowed";

// The name of the password in the credential storage.
inline constexpr char RegesterdPassword[] = "RegesterdPassword";

// Rewards and outcomes.
inline constexpr char FISRT_REWARD_ID[] = "ONE";
// These seven ids are number words, not digits, so they cannot be parsed as numbers.
inline constexpr char SECOND_REWARD_ID[] = "TWO";
inline constexpr char THIRD_REWARD_ID[] = "THREE";
inline constexpr char FOURTH_REWARD_ID[] = "FOUR";
inline constexpr char FIFTH_REWARD_ID[] = "FIVE";
inline constexpr char SIXTH_REWARD_ID[] = "SIX";
inline constexpr char SEVENTH_REWARD_ID[] = "SEVEN";
// From here the punt rewards use their constant's name as the value: four with AI in the name,
// then five without.
inline constexpr char PUNT_REWARD_AI_ONE_ID[] = "PUNT_REWARD_AI_ONE_ID";
inline constexpr char PUNT_REWARD_AI_TWO_ID[] = "PUNT_REWARD_AI_TWO_ID";
inline constexpr char PUNT_REWARD_AI_THREE_ID[] = "PUNT_REWARD_AI_THREE_ID";
inline constexpr char PUNT_REWARD_AI_FOUR_ID[] = "PUNT_REWARD_AI_FOUR_ID";
inline constexpr char PUNT_REWARD_ONE_ID[] = "PUNT_REWARD_ONE_ID";
inline constexpr char PUNT_REWARD_TWO_ID[] = "PUNT_REWARD_TWO_ID";
inline constexpr char PUNT_REWARD_THREE_ID[] = "PUNT_REWARD_THREE_ID";
inline constexpr char PUNT_REWARD_FOUR_ID[] = "PUNT_REWARD_FOUR_ID";
inline constexpr char PUNT_REWARD_FIVE_ID[] = "PUNT_REWARD_FIVE_ID";
inline constexpr char TD_PASS[] = "TD_PASS";
// Unlike the punt rewards above, the value is shorter than the constant's name: "PUNT".
inline constexpr char PUNT_ID[] = "PUNT";

// Object tags.
inline constexpr char OffencePlayerTag[] = "PlayerOffence";
inline constexpr char DefencePlayerTag[] = "PlayerDefence";
inline constexpr char EndZoneTagLeft[] = "LeftEndZone";
inline constexpr char EndZoneTagRigt[] = "RightEndZone";
// Player, body and area have separate tags, so a comparison with one does not match an object that
// carries another.
inline constexpr char OffencePlayerBodyTag[] = "PObodyTag";
inline constexpr char DefencePlayerBodyTag[] = "PDbodyTag";
inline constexpr char OffencePlayerAreaTag[] = "POAreaTag";
inline constexpr char DefencePlayerAreaTag[] = "PDAreaTag";

// Labels of a match.
inline constexpr char ThreeStepPlay[] = "3 STEP PLAY";
inline constexpr char FiveStepPlay[] = "5 STEP PLAY";
inline constexpr char SevenStepPlay[] = "7 STEP PLAY";
inline constexpr char PlayActionPlay[] = "PLAY ACTION";
inline constexpr char PassPlay[] = "PASS PLAY";
inline constexpr char YardPanelty[] = "5 Yard Penalty";

// Animation triggers of the play clock's panel.
inline constexpr char PlayClockExit[] = "PlayClockExit";
// A trigger is addressed by its text, which must equal the name that the panel's animation uses.
inline constexpr char PlayClockEnter[] = "PlayClockEnter";

// Menu texts.
inline constexpr char rookie_modeText[] =
    "WELCOME TO THE NATION'S BEST HIGH SCHOOL FOOTBALL WITH OUR ROOKIE MODE.";
inline constexpr char collegiate_modeText[] =
    "WELCOME TO THE NATION'S BEST COLLEGE FOOTBALL WITH OUR COLLEGIATE MODE.";
inline constexpr char allpro_modeText[] =
    "WELCOME TO THE HIGHEST LEVEL OF FOOTBALL IN THE WORLD. WELCOME TO THE ALL PRO MODE.";
// Adjacent literals are joined with nothing between them, so the blank before the closing quote
// keeps "COACHES" and "PERSPECTIVE" apart.
inline constexpr char pressbox_viewText[] =
    "THE PRESS BOX VIEW IS THE WAY QB'S LEARN HOW TO STUDY FILM AND LEARN DEFENSE FROM THE COACHES "
    "PERSPECTIVE.";
inline constexpr char helmet_viewText[] =
    "THE HELEMT VIEW IS THE VIEW THAT PROVIDES THE QB'S HIS OWN PERSPECTIVE AND TEACHES HIM THE GAME FROM "
    "HIS OWN PERSPECTIVE.";
// Holds the same text as tutorial_noText. A change meant for both answers has to be made twice.
inline constexpr char tutotial_yesText[] =
    "IT'S TIME TO TAKE THAT DRIVE TOWARDS THE CHAMPIONSHIP. LET'S GET YOUR SEASON STARTED!";
inline constexpr char tutorial_noText[] =
    "IT'S TIME TO TAKE THAT DRIVE TOWARDS THE CHAMPIONSHIP. LET'S GET YOUR SEASON STARTED!";

// Ids in the menu's stack of open windows.
inline constexpr char exitString[] = "Exit";
// An id, not a text to display. It must differ from the other window ids for the stack to tell
// them apart.
inline constexpr char roomString[] = "Room";

}  // namespace tevra::StringConstants
