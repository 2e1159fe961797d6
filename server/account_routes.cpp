/*
 * Turns HTTP requests into calls on Accounts and the results into JSON. A request first passes
 * Screen, then the handler for its path copies form fields or the Authorization header into one
 * Accounts call and answers through Reply, except that activation answers in plain text. Handlers
 * check nothing themselves: a request is turned down by an exception, which ReplyToFailure makes
 * into a status and a message. The handlers hold `accounts` by reference, so it must outlive the
 * serving.
 */
#include <fmt/chrono.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "routes.h"

namespace tevra::server {
namespace {

using httplib::Request;
using httplib::Response;
using Json = nlohmann::ordered_json;
using Handled = httplib::Server::HandlerResponse;

constexpr std::size_t kLargestBody = 8192;
constexpr int kServerError = 500;

// The members of `more` join the reply at its top level, and one called "success" or "message"
// would replace the value set here. With {"account_status", 1} the client gets
// {"success":true,"message":"Account created","account_status":1}. Replies can carry tokens and
// personal data, hence no-store.
void Reply(Response& response, bool success, const std::string& message, const Json& more = Json::object()) {
  Json reply{{"success", success}, {"message", message}};
  reply.update(more);
  response.set_header("Cache-Control", "no-store");
  response.set_content(reply.dump(), "application/json");
}

// Stored times are whole seconds, so the milliseconds are fixed text. The Z holds because gmtime
// gives UTC: 0 becomes 1970-01-01T00:00:00.000Z.
std::string IsoTime(std::time_t time) { return fmt::format("{:%FT%T}.000Z", fmt::gmtime(time)); }

// What is listed here goes to the client, so the password and activation hashes in User must stay
// out of it. The last login is the moment of this reply and is not stored.
Json Profile(const User& user) {
  return {{"account_status", user.active},
          {"is_ambassador", user.is_ambassador},
          {"referal_code", user.referral_code},
          {"role", 0},
          {"email", user.email},
          {"name", user.name},
          {"username", user.username},
          {"_id", user.id},
          {"Created_date", IsoTime(user.created)},
          {"__v", 0},
          {"last_login", IsoTime(std::time(nullptr))},
          {"referal_user_id", user.referred_by}};
}

// The game state goes out as a string that holds JSON text, not as a nested object, so the client
// has to parse it a second time.
Json GameSettings(const User& user) {
  return {{"_id", user.id},
          {"user_id", user.id},
          {"game_state", user.game_state},
          {"Created_date", IsoTime(user.created)},
          {"__v", 0}};
}

/// Runs before a body is read. Only a plain body of a stated, small length gets past it.
Handled Screen(const Request& request, Response&) {
  // Files are served whole; the library does not check ranges well enough to be given any.
  const_cast<Request&>(request).ranges.clear();
  if (request.method == "GET" || request.method == "HEAD") return Handled::Unhandled;
  // The length must be stated because the size check below has nothing else to go by before the
  // body is read. A chunked or compressed body could turn out larger than its header says. The
  // prefix test lets a charset follow the content type.
  if (request.method != "POST" || !request.has_header("Content-Length") ||
      request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
      !request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    throw Refusal(Refusal::kBadRequest, "The request is not a form");
  }
  // A body of 8192 bytes passes and one of 8193 is refused. The form is counted as sent, so a
  // percent-encoded byte of a game state uses up three.
  if (request.get_header_value<std::uint64_t>("Content-Length") > kLargestBody) {
    throw Refusal(Refusal::kTooLarge, "The request is too large");
  }
  return Handled::Unhandled;
}

// The failure arrives as a pointer, and throwing it again is the way to sort it by type. Refusal
// is itself a std::exception, so its handler has to come first, or a refusal would be answered
// with 500.
void ReplyToFailure(const Request&, Response& response, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Refusal& refusal) {
    response.status = refusal.status;
    Reply(response, false, refusal.what());
  } catch (const std::exception& error) {
    // The details go to the server's own error output. The client gets a general text, since such
    // messages may speak of internals.
    fmt::print(stderr, "tevra-server: {}\n", error.what());
    response.status = kServerError;
    Reply(response, false, "The server has a problem. Please try again later");
  }
}

}  // namespace

void ServeAccounts(httplib::Server& http, Accounts& accounts) {
  http.set_pre_routing_handler(Screen);
  http.set_exception_handler(ReplyToFailure);
  // One request to a connection, so that a body left unread is never taken for the next request.
  http.set_keep_alive_max_count(1);

  http.Post("/api/signup", [&](const Request& request, Response& response) {
    // A field missing from the form arrives as an empty string. SignUp refuses that for the
    // required fields and takes an empty referral code to mean none.
    const bool active = accounts.SignUp({.username = request.get_param_value("username"),
                                         .password = request.get_param_value("password"),
                                         .name = request.get_param_value("name"),
                                         .email = request.get_param_value("email"),
                                         .referral_code = request.get_param_value("referal_code")});
    Reply(response, true, "Account created", {{"account_status", active ? 1 : 0}});
  });
  http.Get("/api/activate", [&](const Request& request, Response& response) {
    // Throws when the code matches nothing, so the text below is sent after a real activation.
    accounts.Activate(request.get_param_value("code"));
    response.set_content("Your Tevra account is active. You can log in now.\n", "text/plain");
  });
  http.Post("/api/login", [&](const Request& request, Response& response) {
    const Login login = accounts.LogIn({.username = request.get_param_value("username"),
                                        .email = request.get_param_value("email"),
                                        .password = request.get_param_value("password")},
                                       request.remote_addr);
    Reply(response, true, "Logged in", {{"data", Profile(login.user)}, {"token", login.token}});
  });
  http.Post("/api/forgetpassword", [&](const Request& request, Response& response) {
    // Returns after the mail was handed over. An unknown address or a failing relay throws, and
    // the success reply is skipped.
    accounts.ResetPassword(request.get_param_value("email"), request.remote_addr);
    Reply(response, true, "A temporary password is on its way");
  });
  http.Get("/api/auth/gamesettings", [&](const Request& request, Response& response) {
    // The whole header value is taken as the token, with no scheme word such as Bearer in front of
    // it.
    const User user = accounts.Authorize(request.get_header_value("Authorization"));
    Reply(response, true, "Loaded", {{"data", GameSettings(user)}});
  });
  http.Post("/api/auth/gamesettings", [&](const Request& request, Response& response) {
    const User user = accounts.SaveGameState(request.get_header_value("Authorization"),
                                             request.get_param_value("game_state"));
    Reply(response, true, "Saved", {{"data", GameSettings(user)}});
  });
}

}  // namespace tevra::server
