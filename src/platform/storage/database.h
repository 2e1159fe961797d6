#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace tevra::platform {

/// Why the disk would not take a write, as far as it tells.
enum class WriteRefusal { Other, NoRoom, NoPermission };

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool file_is_damaged, WriteRefusal why = WriteRefusal::Other)
      : std::runtime_error(message), damaged(file_is_damaged), refusal(why) {}
  /// The file itself is broken, as opposed to a full disk or a lock.
  bool damaged;
  WriteRefusal refusal;
};

/// An SQLite file. A statement or transaction that has returned is on the disk. Failures throw DatabaseError.
class Database {
 public:
  /// A whole number, or bytes that come back unchanged.
  using Value = std::variant<std::int64_t, std::string>;
  using Row = std::vector<Value>;

  explicit Database(const std::filesystem::path& file);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  /// Runs one statement with its "?" bound to `arguments`. NULL reads as the empty text.
  std::vector<Row> Run(const char* statement, std::initializer_list<Value> arguments = {});

  /// Keeps all that `work` does or, when anything throws, nothing.
  void Transaction(const std::function<void()>& work);

 private:
  void Check(int result) const;

  sqlite3* connection_ = nullptr;
};

}  // namespace tevra::platform
