#pragma once

#include "platform/scene/object.h"

namespace tevra {

/// The match scene's surroundings: each level's field, the stadium, its light and its big screen's cameras.
void BuildStadium();

/// A marked field in the league's colours, with no stands round it.
Object& AddPracticeField(Object& parent);

/// The same field, lit, in a stadium whose big screen is dark.
Object& BuildPracticeStadium();

/// The menu scene's AssetBundleDownloadManager, with its loading panel.
void BuildBundleLoader();

}  // namespace tevra
