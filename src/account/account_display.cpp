#include "account/account_display.h"

namespace tevra {

void ShowLoggedIn(const std::string&) {}

void ShowReferralCode(const UserDataClass&) {}

}  // namespace tevra
