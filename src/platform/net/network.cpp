/*
 * Answers whether the network can be used, opens web pages and builds server addresses.
 * Reachability comes from the system's list of interfaces, not from a request, and is remembered
 * between looks. A forced value overrides it and leaves the remembered state untouched.
 */
#include "platform/net/network.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/core/log.h"
#include "platform/net/address.h"

namespace tevra::platform {
namespace {

constexpr double kSecondsBetweenLooks = 1;

bool HasConnectedInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // Not knowing is no reason to say "offline".
  bool connected = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // An interface may have no address at all, so the pointer is checked before its family is
    // read.
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    // An interface counts when it is running and is not the loopback one, which would be up even
    // without a network.
    connected = connected || ((family == AF_INET || family == AF_INET6) &&
                              (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING);
  }
  freeifaddrs(interfaces);
  return connected;
}

bool HasWindow() {
  // Null until SDL's video has started, which counts as having no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

}  // namespace

bool Network::IsReachable() {
  if (forced_reachability) return *forced_reachability;
  // The answer can be up to a second old, which spares callers that ask often a system query each
  // time.
  if (RealTime() >= next_look_) {
    next_look_ = RealTime() + kSecondsBetweenLooks;
    // A server on this machine needs no interface, so it is reachable even offline.
    reachable_ = IsLoopback(Setting("server")) || HasConnectedInterface();
  }
  return reachable_;
}

void Network::OpenPage(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    LogWarning("\"{}\" is not a web address", url);
    return;
  }
  LogInfo("Opening {}", url);
  // Recorded before the window check, so the page is known even when no browser is opened.
  last_page = url;
  if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) LogWarning("No browser: {}", SDL_GetError());
}

std::string ServerAddress(const std::string& path) {
  std::string server = Setting("server");
  // Removes one closing slash, so "host/" and "/path" join as "host/path"; the path must bring its
  // own slash.
  if (server.ends_with('/')) server.pop_back();
  // With no server set the result is empty, not a bare path.
  return server.empty() ? "" : server + path;
}

}  // namespace tevra::platform
