// What a player wears, and how it is put on him.
#pragma once

#include "field/looks/figure.h"
#include "frame/records/animation_data.h"

namespace tevra {

struct MatchTeams;

struct Wearer {
  bool opponent = false;
  bool quarterback = false;
};

struct Outfit {
  Material uniform, skin, number, name;
};

/// Gives the match its reference materials and the skins to draw from.
void StockWardrobe(MatchTeams& teams);

/// Copies of the reference materials with the wearer's textures. The opponent's show the dark kit.
Outfit ChooseOutfit(const MatchTeams& teams, Wearer wearer, int skin, int number);
/// Uniform and number textures hold a light kit and a dark one, side by side.
Vec2 KitOffset(bool dark);

/// The role's row of the animation table. A role that has none gets any number, and a defender's stance.
AnimationData::PlayerData RoleRow(int index);
int DrawJerseyNumber(const AnimationData::PlayerData& role);

/// The slot takes the garment's picture and keeps its own finish.
void PutOn(Material& slot, const Material& garment);
/// The same, and it takes the garment's shader too.
void PutOnWithShader(Material& slot, const Material& garment);

}  // namespace tevra
