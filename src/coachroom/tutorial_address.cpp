/*
 * Builds the server address on each call and lets the setting override it.
 */
#include "coachroom/tutorial_address.h"

#include "platform/net/network.h"

namespace tevra::StringConstants {

std::string TUTORIAL_VIDEO_PATH() {
  return Setting("tutorial_url", ServerAddress("/uploads/file_1567579374369.MP4"));
}

}  // namespace tevra::StringConstants
