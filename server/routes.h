#pragma once

#include <filesystem>
#include <vector>

#include "accounts.h"

namespace httplib {
class Server;
}

namespace tevra::server {

/// The account calls under "/api", and the screening and error replies that all requests share.
void ServeAccounts(httplib::Server& http, Accounts& accounts);

/// Every other GET is a file of these folders. Call it after ServeAccounts.
void ServeFiles(httplib::Server& http, const std::vector<std::filesystem::path>& folders);

}  // namespace tevra::server
