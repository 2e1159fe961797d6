// Every component of a player. They work closely together, so their source files take them all.
#pragma once

#include "field/behaviour/player_behaviour.h"
#include "field/contacts/contacts.h"
#include "field/rig/animation_driver.h"
#include "field/rig/navigation.h"
#include "field/rig/player_registry.h"
#include "field/rig/player_rig.h"
#include "field/rig/stride.h"
