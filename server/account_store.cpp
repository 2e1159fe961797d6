/*
 * Keeps users and login tokens in two SQL tables. Statements after construction pass through Run,
 * which holds the mutex for one statement at a time, so anything that must not be interleaved has
 * to fit into a single statement. Lookups go through Find, which reads `SELECT *` by position: the
 * column order in CREATE TABLE, the values in Add and the members in Find must stay the same.
 */
#include "account_store.h"

namespace tevra::server {
namespace {

constexpr std::int64_t kTokensPerUser = 20;

// The comma fold runs from left to right, so the first member gets column 0, the next column 1 and
// so on. A column must hold exactly the member's type; std::get throws rather than convert.
template <class... Members>
void Unpack(const platform::Database::Row& row, Members&... members) {
  std::size_t column = 0;
  ((members = std::get<Members>(row.at(column++))), ...);
}

}  // namespace

// An existing table is left as it is, so a column added here does not appear in a database made
// earlier. The UNIQUE columns are what Add relies on to notice a taken name.
AccountStore::AccountStore(const std::filesystem::path& file) : database_(file) {
  database_.Run(R"(CREATE TABLE IF NOT EXISTS users (
      id TEXT PRIMARY KEY, username TEXT UNIQUE COLLATE NOCASE, email TEXT UNIQUE COLLATE NOCASE, name TEXT,
      password_hash TEXT, temporary_hash TEXT, temporary_until INTEGER, active INTEGER, activation_hash TEXT,
      is_ambassador INTEGER, referral_code TEXT UNIQUE COLLATE NOCASE, referred_by TEXT, game_state TEXT,
      created INTEGER))");
  database_.Run("CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, user TEXT, issued INTEGER)");
  database_.Run("CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens (user)");
}

// A clash makes the insert do nothing, and then RETURNING gives no row. Because the database
// decides within one statement, two sign-ups for the same name at the same moment cannot both
// succeed.
bool AccountStore::Add(const User& user) {
  return !Run("INSERT OR IGNORE INTO users VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
              {user.id, user.username, user.email, user.name, user.password_hash, user.temporary_hash,
               user.temporary_until, user.active, user.activation_hash, user.is_ambassador,
               user.referral_code, user.referred_by, user.game_state, user.created})
              .empty();
}

void AccountStore::Remove(const std::string& id) { Run("DELETE FROM users WHERE id = ?", {id}); }

void AccountStore::RemoveInactiveBefore(std::int64_t time) {
  Run("DELETE FROM users WHERE active = 0 AND created < ?", {time});
}

std::optional<User> AccountStore::ByUsername(const std::string& username) {
  return Find("SELECT * FROM users WHERE username = ?", {username});
}

std::optional<User> AccountStore::ByEmail(const std::string& email) {
  return Find("SELECT * FROM users WHERE email = ?", {email});
}

std::optional<User> AccountStore::ByReferralCode(const std::string& code) {
  return Find("SELECT * FROM users WHERE referral_code = ?", {code});
}

// With no matching token the inner query is NULL, which equals no id. Expired tokens are not
// deleted here, they just stop matching.
std::optional<User> AccountStore::ByToken(const std::string& token_hash, std::int64_t issued_after) {
  return Find("SELECT * FROM users WHERE id = (SELECT user FROM tokens WHERE hash = ? AND issued > ?)",
              {token_hash, issued_after});
}

std::optional<std::string> AccountStore::Activate(const std::string& activation_hash) {
  // Matching the code and clearing it are one statement, so of two clicks on a link at once, one
  // gets the id and the other nothing.
  const auto rows =
      Run("UPDATE users SET active = 1, activation_hash = '' WHERE activation_hash = ? RETURNING id",
          {activation_hash});
  if (rows.empty()) return std::nullopt;
  return std::get<std::string>(rows.front().at(0));
}

void AccountStore::AddToken(const std::string& id, const std::string& token_hash, std::int64_t now) {
  Run("INSERT INTO tokens VALUES (?, ?, ?)", {token_hash, id, now});
  // Skips the 20 newest rows and deletes the rest, LIMIT -1 meaning no limit: after a 21st login
  // the oldest token goes. Ordering by rowid tells apart tokens issued in the same second.
  Run("DELETE FROM tokens WHERE rowid IN "
      "(SELECT rowid FROM tokens WHERE user = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      {id, kTokensPerUser});
}

// Replaces an earlier temporary password, while password_hash stays untouched.
void AccountStore::SetTemporaryPassword(const std::string& id, const std::string& hash, std::int64_t until) {
  Run("UPDATE users SET temporary_hash = ?, temporary_until = ? WHERE id = ?", {hash, until, id});
}

void AccountStore::SetGameState(const std::string& id, const std::string& game_state) {
  Run("UPDATE users SET game_state = ? WHERE id = ?", {game_state, id});
}

std::vector<platform::Database::Row> AccountStore::Run(const char* statement, Arguments arguments) {
  const std::lock_guard lock(mutex_);
  return database_.Run(statement, arguments);
}

std::optional<User> AccountStore::Find(const char* statement, Arguments arguments) {
  const auto rows = Run(statement, arguments);
  if (rows.empty()) return std::nullopt;
  User user;
  Unpack(rows.front(), user.id, user.username, user.email, user.name, user.password_hash, user.temporary_hash,
         user.temporary_until, user.active, user.activation_hash, user.is_ambassador, user.referral_code,
         user.referred_by, user.game_state, user.created);
  return user;
}

}  // namespace tevra::server
