#pragma once

#include <string>

#include "options.h"

namespace tevra::server {

struct Mail {
  std::string to;
  std::string subject;
  std::string text;
};

/// Hands the mail to the relay or, without one, writes it into "outbox" in the data folder. Throws on
/// failure.
void SendMail(const Options& options, const Mail& mail);

}  // namespace tevra::server
