// Where videos come from and where they are kept.
#pragma once

#include <string>

#include "platform/net/transfer.h"

namespace tevra {

/// What -5 and +5 move a video by.
inline constexpr double kVideoStepSeconds = 5;

/// A catalogue link that is only a path lies on the game's server.
std::string VideoAddress(const std::string& link);

/// A video counts as downloaded when this file exists.
std::string VideoFilePath(const std::string& name);

/// The room plays from this copy, never from the downloaded file.
std::string PlaybackCopyPath();

/// Writes a finished transfer to a file, whole or not at all. Gives a few words fit to show when that fails,
/// and an empty text when it succeeds.
std::string SaveDownload(const platform::Transfer& transfer, const std::string& path);

}  // namespace tevra
