#pragma once

namespace tevra::StringConstants {

// The name of the registered user's password in the credential storage, which keeps it out of the settings
// store.
inline constexpr char RegesterdPassword[] = "RegesterdPassword";

}  // namespace tevra::StringConstants
