#pragma once

#include "platform/text/enum_names.h"

// The vocabulary of a match. Records store these as numbers, so the order of each is part of the save format.

namespace tevra {

using platform::EnumFromName;
using platform::NameOf;
using platform::NamesOf;

/// Where the ball is spotted across the field.
TEVRA_ENUM(BallHashPos, LEFTHASHMARK, RIGHTHASHMARK, MIDDLE)

namespace EnumData {

TEVRA_ENUM(typeOfPlays, ThreeStep, FiveStep, SevenStep, PlayAction)

/// How a drive of the opponent ends.
TEVRA_ENUM(typeOfAiEvents, TouchDown, Field_Goal, Punt, Interception, Fumble, Stalled)

TEVRA_ENUM(typesOfDifficulty, Rookie, Collegiate, AllPro)

/// Labels a coverage-selection table.
TEVRA_ENUM(typesOfPlaySeclectionAlgoifficulty, Rookie, Collegiate, AllPro, RedZone)

TEVRA_ENUM(typesOfGameModes, SeasonMode, BlackBoxMode, WhiteBoardMode)
TEVRA_ENUM(typesOfView, HELMETVIEW, BOXVIEW)
TEVRA_ENUM(Team, OFFENSE, DEFENSE)

/// The outcome of a play. Fumble also stands for every penalty, and TimeOut for delay of game.
TEVRA_ENUM(EventState, Complete, Fumble, FumbleReturn, Incomplete, Intercept, FalseStart, Personalfoul, Sack,
           TouchdownIntercept, Holding, Punt, KickFieldGoal, TouchDown, TimeOut, KickoffReturn)

TEVRA_ENUM(Toss_Sides, HEADS, TAIL)
TEVRA_ENUM(GameplayOption, Offence, Defence)

/// Relative to the way a player faces.
TEVRA_ENUM(Direction, Front, Back, Left, Right, FrontLeft, FrontRight, BackLeft, BackRight)

}  // namespace EnumData

namespace VirtualCoachEnums {

/// The download state of a training video.
TEVRA_ENUM(VideoNameEnums, DownloadingNotDone, DownloadingInProgress, DownloadingDone)

}  // namespace VirtualCoachEnums
}  // namespace tevra
