#pragma once

#include <cstdint>
#include <string>

#include "options.h"

namespace tevra::server {

struct Mail {
  std::string to;
  std::string subject;
  std::string text;
  /// Names the mail in the outbox, for WithdrawMail: letters, digits and hyphens.
  std::string key;
  /// Seconds since 1970 after which what the mail carries is of no use.
  std::int64_t until = 0;
};

/// Hands the mail to the relay or, without one, writes it into "outbox" in the data folder. Throws on
/// failure.
void SendMail(const Options& options, const Mail& mail);
/// Takes the mails of that key out of the outbox, once what they carry has been used or replaced.
void WithdrawMail(const Options& options, const std::string& key);
/// Takes the mails whose time has passed out of the outbox.
void ClearOutbox(const Options& options, std::int64_t now);

}  // namespace tevra::server
