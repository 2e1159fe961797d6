#pragma once

namespace tevra {

/// Registers the match scene and the templates of its lists.
void RegisterMatch();

}  // namespace tevra
