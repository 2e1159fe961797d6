#pragma once

#include <string>

namespace tevra::StringConstants {

/// The contact page's address: "/contact/" on the setting "site", or else on the server.
std::string contactURL();

}  // namespace tevra::StringConstants
