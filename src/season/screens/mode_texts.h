#pragma once

namespace tevra::StringConstants {

// What the season mode screen says of the level and the camera view that are chosen.
inline constexpr char rookie_modeText[] =
    "WELCOME TO THE NATION'S BEST HIGH SCHOOL FOOTBALL WITH OUR ROOKIE MODE.";
inline constexpr char collegiate_modeText[] =
    "WELCOME TO THE NATION'S BEST COLLEGE FOOTBALL WITH OUR COLLEGIATE MODE.";
inline constexpr char allpro_modeText[] =
    "WELCOME TO THE HIGHEST LEVEL OF FOOTBALL IN THE WORLD. WELCOME TO THE ALL PRO MODE.";
inline constexpr char pressbox_viewText[] =
    "THE PRESS BOX VIEW IS THE WAY QB'S LEARN HOW TO STUDY FILM AND LEARN DEFENSE FROM THE COACHES "
    "PERSPECTIVE.";
inline constexpr char helmet_viewText[] =
    "THE HELEMT VIEW IS THE VIEW THAT PROVIDES THE QB'S HIS OWN PERSPECTIVE AND TEACHES HIM THE GAME FROM "
    "HIS OWN PERSPECTIVE.";

// The send-off into a season, with or without the tutorial.
inline constexpr char tutotial_yesText[] =
    "IT'S TIME TO TAKE THAT DRIVE TOWARDS THE CHAMPIONSHIP. LET'S GET YOUR SEASON STARTED!";
inline constexpr const auto& tutorial_noText = tutotial_yesText;

}  // namespace tevra::StringConstants
