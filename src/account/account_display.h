#pragma once

#include <string>

#include "account/user_record.h"
#include "platform/scene.h"

// What the account code shows in the rest of the menu.

namespace tevra {

inline constexpr char kOfflineNotice[] = " Please Check network Connection";

/// The greeting, and the log-out button in place of the log-in button. Does nothing outside the menu scene.
void ShowLoggedIn(const std::string& name);
/// Only an ambassador has one to show. Does nothing outside the menu scene.
void ShowReferralCode(const UserDataClass& user);

/// The overlay that covers the menu while a request runs.
void ShowBusy(bool busy);
/// One of the login, sign-up and forgotten-password panels, in place of the other two.
void ShowAccountPanel(const Ref<Object>& panel);
/// The last of the tutorial's account pages, with a line on what is left to do.
void ShowTutorialSuccess(const std::string& note = "");

}  // namespace tevra
