/*
 * Carries out sign-up, activation, login, password reset and the saving of game states on top of
 * AccountStore. Codes, tokens and passwords are stored as hashes: a plain SHA-256 for long random
 * secrets, Argon2 for passwords. A login hands out a random token, and later calls go through
 * Authorize, which finds the user by that token's hash. Sign-up, activation, login and reset begin
 * by clearing expired mail from the outbox, so no timer is needed for it.
 */
#include "accounts.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "mail.h"
#include "platform/crypto/cipher.h"
#include "platform/text/blanks.h"
#include "platform/text/regex.h"

namespace tevra::server {
namespace {

// Serves as the life of an activation link, of an unconfirmed sign-up and of a temporary password.
// The mail texts state it in words and must follow a change.
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kTokenLifetime = 30 * kDay;
constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kIdBytes = 12;
// Twelve hex digits, short enough to type by hand. Used for referral codes and temporary
// passwords.
constexpr std::size_t kTypedCodeBytes = 6;
constexpr int kDeepestRecord = 16;
// Whatever the names tried, an address gets this many failed logins, and as many resets, in that time.
constexpr int kAttemptsPerAddress = 30;
constexpr std::int64_t kAddressMemory = 10 * 60;

std::string RandomHex(std::size_t bytes) { return platform::ToHex(platform::SecureRandomBytes(bytes)); }

/// For long random secrets, which need no slow hash.
std::string HashSecret(const std::string& secret) { return platform::ToHex(platform::Sha256(secret)); }

// The result is text ending in a zero byte and contains the salt and cost settings, so hashing a
// password twice gives different strings. Compare with PasswordFits, never with ==.
std::string HashPassword(const std::string& password) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash.data();
}

// The salt and cost are read from the hash itself, so older hashes keep working if the settings in
// HashPassword change.
bool PasswordFits(const std::string& password, const std::string& hash) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void Require(const std::string& text, const char* pattern, const char* message) {
  if (!platform::Regex(pattern).MatchesWhole(text)) throw Refusal(Refusal::kBadRequest, message);
}

// Expects trimmed fields, or blanks at the ends would count towards the lengths. The patterns
// would refuse empty names too; the first two tests are there to give a clearer message.
void Validate(const Application& application) {
  if (application.username.empty()) throw Refusal(Refusal::kBadRequest, "Please choose a username");
  if (application.name.empty()) throw Refusal(Refusal::kBadRequest, "Please give your name");
  // With an at sign the game would take a user name for an e-mail address.
  Require(application.username, R"([^@\p{C}]{1,64})", "A username has up to 64 characters and no @ sign");
  Require(application.name, R"(\P{Cc}{1,100})", "A name has up to 100 characters");
  // The permitted characters include no blanks, line breaks or angle brackets. That matters beyond
  // this check, because Compose puts the address into a mail header as it stands.
  Require(application.email, R"([\w\p{M}\p{Pc}.+\-]{1,64}@[\w\p{M}\p{Pc}.\-]{3,190})",
          "That is not an email address");
  Require(application.password, ".{8,256}", "A password has 8 to 256 characters");
}

// Empties a top-level "Token" before the state is stored: {"Token":"abc","Level":3} becomes
// {"Token":"","Level":3}. The text is written anew, so spacing is lost, but the order of members
// stays because the JSON type is the ordered one.
std::string WithoutToken(const std::string& game_state) {
  using Json = nlohmann::ordered_json;
  // Runs while the text is being parsed, so deep nesting is refused before the whole tree is
  // built. The outermost object has depth 0 and its members depth 1. Returning true keeps the
  // value.
  const auto shallow = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestRecord) throw Refusal(Refusal::kBadRequest, "The game state is nested too deeply");
    return true;
  };
  Json record = Json::parse(game_state, shallow, /*allow_exceptions=*/false);
  // Text that is not JSON ends here as well: with exceptions off, the parser returns a discarded
  // value, which is not an object.
  if (!record.is_object()) throw Refusal(Refusal::kBadRequest, "The game state is not a JSON object");
  if (record.contains("Token")) record["Token"] = "";
  return record.dump();
}

// The password is left alone, since blanks in it may be intended. SignUp cleans the referral code
// itself.
Application Trimmed(Application application) {
  for (std::string* field : {&application.username, &application.name, &application.email}) {
    *field = std::string(platform::TrimBlanks(*field));
  }
  return application;
}

/// What a login or reset tries, so that a name nobody has is counted apart from any other.
std::string Attempt(std::string_view what, const std::string& peer, const std::optional<User>& user,
                    std::string_view typed) {
  // The id stands for the account, so trying its user name, its address or another spelling in
  // capitals counts against the same entry.
  if (user) return fmt::format("{} {} {}", what, peer, user->id);
  std::string name(typed);
  // Lookups ignore letter case, so Bob and BOB must share one count here too. The unsigned
  // parameter matters, as tolower is undefined for negative values.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  // The hash gives a key of fixed length without blanks, however long the typed name is, and the
  // question mark keeps it apart from an id.
  return fmt::format("{} {} ?{}", what, peer, HashSecret(name));
}

std::string ActivationMailKey(const std::string& id) { return "activation-" + id; }
std::string PasswordMailKey(const std::string& id) { return "password-" + id; }

[[noreturn]] void RefuseHaste() {
  throw Refusal(Refusal::kTooSoon, "Too many attempts. Please try again later");
}

}  // namespace

// Members are initialised in the order of their declaration, so options_ must stay declared before
// store_. The path is taken from options_ because the parameter has been moved from by then.
Accounts::Accounts(Options options, Clock now)
    : options_(std::move(options)),
      now_(std::move(now)),
      store_(options_.data_dir / "accounts.db"),
      failed_logins_(kAttemptsPerAddress, kAddressMemory),
      resets_(kAttemptsPerAddress, kAddressMemory) {
  // A positive result means that the library was already initialised, which is fine. This has to
  // come before the first HashPassword.
  if (sodium_init() < 0) throw std::runtime_error("password hashing is not available");
  // Made with the same cost settings as real hashes, so checking against it takes as long. Its
  // random password is thrown away.
  nobodys_hash_ = HashPassword(RandomHex(kSecretBytes));
}

std::optional<User> Accounts::Named(const std::string& typed, bool as_email) {
  const auto find = [&](const std::string& name) {
    return as_email ? store_.ByEmail(name) : store_.ByUsername(name);
  };
  const std::string trimmed(platform::TrimBlanks(typed));
  auto user = find(trimmed);
  // Older accounts may have a blank at either end of their names.
  if (!user && trimmed != typed) user = find(typed);
  return user;
}

bool Accounts::SignUp(const Application& typed) {
  ClearOutbox(options_, now_());
  const Application application = Trimmed(typed);
  Validate(application);
  User user;
  std::string referral = application.referral_code;
  // Blanks may come from copying a code in groups, so they go from the middle too: "ab12 cd34" is
  // looked up as "ab12cd34". An unknown code stops the sign-up instead of being ignored.
  std::erase(referral, ' ');
  if (!referral.empty()) {
    const auto referrer = store_.ByReferralCode(referral);
    if (!referrer) throw Refusal(Refusal::kBadRequest, "That referral code is not known");
    user.referred_by = referrer->id;
  }
  // Without a relay the account is active at once, and needs no link.
  const bool active = options_.smtp.empty();
  const std::string code = active ? "" : RandomHex(kSecretBytes);
  user.id = RandomHex(kIdBytes);
  user.username = application.username;
  user.email = application.email;
  user.name = application.name;
  // Slow by design, so it comes after the checks that can turn the form down cheaply.
  user.password_hash = HashPassword(application.password);
  user.active = active ? 1 : 0;
  user.activation_hash = active ? "" : HashSecret(code);
  user.referral_code = RandomHex(kTypedCodeBytes);
  user.created = now_();

  // Must come before Add: a name held for more than a day by an unconfirmed sign-up is then free
  // for this one.
  store_.RemoveInactiveBefore(user.created - kDay);
  if (!store_.Add(user)) {
    // Add has already decided; this lookup merely picks the message.
    throw Refusal(Refusal::kConflict, store_.ByUsername(user.username)
                                          ? "That username is already taken"
                                          : "That email address already has an account");
  }
  // The account is stored by now, so the link works as soon as the mail arrives.
  if (!active) MailActivationLink(user, code);
  return active;
}

void Accounts::MailActivationLink(const User& user, const std::string& code) {
  try {
    SendMail(
        options_,
        {user.email, "Welcome to Tevra",
         fmt::format("Open this link within a day to activate your account:\n\n{}/api/activate?code={}\n",
                     options_.public_url, code),
         ActivationMailKey(user.id), user.created + kDay});
  } catch (const std::exception&) {
    store_.Remove(user.id);  // The sign-up is reported as failed, so its names must be free for another try.
    throw;
  }
}

void Accounts::Activate(const std::string& code) {
  ClearOutbox(options_, now_());
  const auto id = store_.Activate(HashSecret(code));
  if (!id) throw Refusal(Refusal::kNotFound, "This activation link has been used already, or is not valid");
  WithdrawMail(options_, ActivationMailKey(*id));
}

Login Accounts::LogIn(const Credentials& credentials, const std::string& peer) {
  ClearOutbox(options_, now_());
  const bool by_email = !credentials.email.empty();
  const std::string& typed = by_email ? credentials.email : credentials.username;
  // Comes before the attempt counters because the key for this account needs its id.
  const auto user = Named(typed, by_email);
  const std::string attempt = Attempt("login", peer, user, platform::TrimBlanks(typed));
  // Both counters are asked before any password is checked, so a refused attempt does not cost a
  // slow hash. The one for the address comes first, and when it refuses, the other is not asked.
  if (!failed_logins_.Admit(peer, now_()) || !throttle_.Admit(attempt, now_())) RefuseHaste();
  // A name that nobody has costs the same work as a wrong password, so that the time of the reply does not
  // tell which names exist.
  const bool own = PasswordFits(credentials.password, user ? user->password_hash : nobodys_hash_) && user;
  // Tried when the user's own password did not fit. It stops working at the very second of
  // temporary_until.
  const bool temporary = user && !own && now_() < user->temporary_until &&
                         PasswordFits(credentials.password, user->temporary_hash);
  if (!own && !temporary) throw Refusal(Refusal::kUnauthorized, "Wrong username or password");
  throttle_.Clear(attempt);
  failed_logins_.Forgive(peer);
  // The mailed copy has served its purpose. The password itself goes on working until its time is
  // up.
  if (temporary) WithdrawMail(options_, PasswordMailKey(user->id));
  // Checked after the password, so that a caller who does not know it cannot learn that the
  // account awaits activation.
  if (user->active == 0)
    throw Refusal(Refusal::kUnauthorized, "Please click on the activation link in your email first");

  // The plain token exists in the reply alone; the store gets its hash.
  const std::string token = RandomHex(kSecretBytes);
  store_.AddToken(user->id, HashSecret(token), now_());
  return {*user, token};
}

void Accounts::ResetPassword(const std::string& email, const std::string& peer) {
  ClearOutbox(options_, now_());
  const auto user = Named(email, true);
  // An address without an account is counted before it is refused below, so trying out addresses
  // is limited as well.
  if (!resets_.Admit(peer, now_()) ||
      !throttle_.Admit(Attempt("reset", peer, user, platform::TrimBlanks(email)), now_()))
    RefuseHaste();
  if (!user) throw Refusal(Refusal::kNotFound, "No account has that email address");
  const std::string password = RandomHex(kTypedCodeBytes);
  const std::int64_t until = now_() + kDay;
  // Stored before the mail goes out, so the password works on arrival. If mailing fails, the
  // user's own password is unaffected.
  store_.SetTemporaryPassword(user->id, HashPassword(password), until);
  WithdrawMail(options_, PasswordMailKey(user->id));  // The new password replaces the one mailed before.
  SendMail(options_,
           {user->email, "Your temporary Tevra password",
            fmt::format("Temporary password: {}\n\nIt works for one day. Your own password still works, "
                        "so you can ignore this mail if you did not ask for it.\n",
                        password),
            PasswordMailKey(user->id), until});
}

// Use does not extend a token: it ends 30 days, or 2592000 seconds, after the login that issued
// it.
User Accounts::Authorize(const std::string& token) {
  const auto user = store_.ByToken(HashSecret(token), now_() - kTokenLifetime);
  if (!user) throw Refusal(Refusal::kUnauthorized, "Please log in again");
  return *user;
}

// The token is checked before the state is parsed. The returned user carries the cleaned state, so
// the client is shown what was stored.
User Accounts::SaveGameState(const std::string& token, const std::string& game_state) {
  User user = Authorize(token);
  user.game_state = WithoutToken(game_state);
  store_.SetGameState(user.id, user.game_state);
  return user;
}

}  // namespace tevra::server
