#pragma once

#include <string>

namespace tevra::StringConstants {

/// The tutorial video's address: the setting "tutorial_url", or else its place on the server.
std::string TUTORIAL_VIDEO_PATH();
/// The name that the fetched tutorial is kept under among the videos.
inline constexpr char TUTORIAL_FILE_NAME[] = "Tutorial_Video";

}  // namespace tevra::StringConstants
