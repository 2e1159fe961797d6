// The season's part of the menu scene.
#pragma once

namespace tevra {

struct MenuParts;

/// Registers the templates of the rows and plugs the SeasonPort in.
void RegisterSeason();
/// Adds the four season screens to the menu, and enters them and their panels in its registry.
void BuildSeasonScreens(const MenuParts& menu);

}  // namespace tevra
