#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tevra::server {

struct Options {
  std::string host = "127.0.0.1";
  int port = 8443;  ///< 0 takes any free port.
  std::filesystem::path data_dir;
  std::vector<std::filesystem::path> files;  ///< The folders served; the first that has a file wins.
  std::filesystem::path cert;                ///< Empty: the server's own, in the data folder.
  std::filesystem::path key;
  std::string public_url;  ///< Starts the links in mail. Empty: the address listened on.
  std::string smtp;        ///< The relay's address. Empty: mail goes to the outbox folder.
  std::string smtp_user;
  std::string smtp_password;
  std::string mail_from = "tevra@localhost";
};

}  // namespace tevra::server
