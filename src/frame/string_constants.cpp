/*
 * Builds two addresses that a setting can override, with the server's own as the fallback.
 */
#include "frame/string_constants.h"

#include "platform/net/network.h"

namespace tevra::StringConstants {

std::string TUTORIAL_VIDEO_PATH() {
  return Setting("tutorial_url", ServerAddress("/uploads/file_1567579374369.MP4"));
}

std::string contactURL() {
  // A final slash is not doubled: "x" and "x/" both give "x/contact/".
  const std::string site = Setting("site");
  return site.empty() ? ServerAddress("/contact/") : site + (site.ends_with('/') ? "contact/" : "/contact/");
}

}  // namespace tevra::StringConstants
