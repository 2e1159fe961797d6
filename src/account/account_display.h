#pragma once

#include <string>

#include "account/user_record.h"

// How the menu shows who is logged in. Outside the menu scene these do nothing.

namespace tevra {

/// The greeting, and the log-out button in place of the log-in button.
void ShowLoggedIn(const std::string& name);

/// Only an ambassador has one to show.
void ShowReferralCode(const UserDataClass& user);

}  // namespace tevra
