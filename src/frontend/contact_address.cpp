/*
 * Joins the path to the site with a single slash, whether or not the setting ends in one.
 */
#include "frontend/contact_address.h"

#include "platform/net/network.h"

namespace tevra::StringConstants {

std::string contactURL() {
  const std::string site = Setting("site");
  return site.empty() ? ServerAddress("/contact/") : site + (site.ends_with('/') ? "contact/" : "/contact/");
}

}  // namespace tevra::StringConstants
