#pragma once

namespace tevra {

/// Whether the running match is a home game of the user's team. Each game mode keeps that in its own place.
/// A match that was opened without the menu is at home.
bool UserPlaysAtHome();

}  // namespace tevra
