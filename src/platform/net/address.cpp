/*
 * Lets curl parse the address and compares the bare host, without port or path, with the names of
 * this machine; an address that curl cannot parse gives false.
 */
#include "platform/net/address.h"

#include <curl/curl.h>

#include <memory>

namespace tevra::platform {

bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* part = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
    return false;
  }
  // Copied because curl's string is freed next. An IPv6 host keeps its brackets.
  const std::string host = part;
  curl_free(part);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace tevra::platform
