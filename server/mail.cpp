/*
 * Builds a mail message and sends it through the SMTP relay or, when none is set, writes it as a
 * file to the outbox. An outbox file's name carries the mail's key and expiry time, and
 * WithdrawMail and ClearOutbox judge files by name alone, so the format in PutInOutbox and the
 * parsing in those two must change together.
 */
#include "mail.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "platform/crypto/cipher.h"
#include "platform/net/address.h"
#include "platform/storage/files.h"

namespace tevra::server {
namespace {

// The caller waits for the relay, so this bounds how long a request can hang on it.
constexpr long kRelayTimeoutSeconds = 8;

std::string Compose(const Options& options, const Mail& mail) {
  std::string message = fmt::format(
      "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: Tevra <{}>\r\nTo: <{}>\r\nSubject: {}\r\n"
      "Content-Type: text/plain; charset=utf-8\r\n\r\n",
      fmt::gmtime(std::time(nullptr)), options.mail_from, mail.to, mail.subject);
  // Mail needs CRLF line ends, so texts are passed in with a bare \n.
  for (const char letter : mail.text) message += letter == '\n' ? "\r\n" : std::string(1, letter);
  return message;
}

// Called by libcurl until it returns 0. The view in Relay shrinks with each call: 5000 bytes
// through a buffer of 2000 go as 2000, 2000, 1000 and then 0.
std::size_t Feed(char* buffer, std::size_t size, std::size_t count, void* unsent) {
  auto& rest = *static_cast<std::string_view*>(unsent);
  const std::size_t copied = rest.copy(buffer, size * count);
  rest.remove_prefix(copied);
  return copied;
}

void Relay(const Options& options, const std::string& to, std::string_view message) {
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, to.c_str()),
                                                                      curl_slist_free_all);
  curl_easy_setopt(curl.get(), CURLOPT_URL, options.smtp.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // Mail carries temporary passwords, so it leaves this machine only over verified TLS.
  if (platform::IsLoopback(options.smtp)) {
    // Ignores proxies set in the environment, which would otherwise carry the mail off this
    // machine.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
  } else {
    // Makes the transfer fail when the relay offers no TLS, instead of going on in plain text.
    // Certificate checks are on by default in libcurl.
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  }
  if (!options.smtp_user.empty()) {
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, options.smtp_user.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, options.smtp_password.c_str());
  }
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, options.mail_from.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, Feed);
  // Feed changes this view through the pointer, so it must live until the transfer ends.
  curl_easy_setopt(curl.get(), CURLOPT_READDATA, &message);
  curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
  // Keeps libcurl from using signals for timeouts, which do not go well with several threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kRelayTimeoutSeconds);
  const CURLcode result = curl_easy_perform(curl.get());
  if (result != CURLE_OK) throw std::runtime_error(fmt::format("mail relay: {}", curl_easy_strerror(result)));
}

std::filesystem::path Outbox(const Options& options) { return options.data_dir / "outbox"; }

// The name begins with the time of writing, so that names sort by age, and ends with the mail's time of use.
void PutInOutbox(const Options& options, const Mail& mail, std::string_view message) {
  const auto outbox = Outbox(options);
  std::filesystem::create_directories(outbox);
  std::filesystem::permissions(outbox, std::filesystem::perms::owner_all);
  // The random part keeps apart two mails written at the same tick. A reset mail's name ends like
  // "-password-<id>-1700086400.eml".
  const auto name =
      fmt::format("{}-{}-{}-{}.eml", std::chrono::system_clock::now().time_since_epoch().count(),
                  platform::ToHex(platform::SecureRandomBytes(4)), mail.key, mail.until);
  platform::WriteFile(outbox / name, message, platform::FileAccess::OwnerOnly);
}

}  // namespace

void SendMail(const Options& options, const Mail& mail) {
  const std::string message = Compose(options, mail);
  options.smtp.empty() ? PutInOutbox(options, mail, message) : Relay(options, mail.to, message);
}

void WithdrawMail(const Options& options, const std::string& key) {
  // The dashes around the key make it match as a whole, whatever the expiry time after it.
  for (const auto& file : platform::ListFiles(Outbox(options), fmt::format("*-{}-*.eml", key))) {
    platform::DeleteFile(file);
  }
}

void ClearOutbox(const Options& options, std::int64_t now) {
  for (const auto& file : platform::ListFiles(Outbox(options), "*.eml")) {
    const std::string name = file.stem().string();
    if (std::ranges::count(name, '-') < 3) continue;  // Written before mail had a time of use.
    const std::string until = name.substr(name.rfind('-') + 1);
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(until.data(), until.data() + until.size(), time);
    // The part after the last dash must be a number to its end, otherwise the file is kept. A mail
    // goes at the very second it expires, the same second from which LogIn refuses its temporary
    // password.
    if (error == std::errc() && end == until.data() + until.size() && time <= now) platform::DeleteFile(file);
  }
}

}  // namespace tevra::server
