/*
 * Reads JSON values into C++ members, with the overload chosen by the member's type at compile
 * time. A record's MapFields calls back into Fields, which looks up each key and reads its value
 * through a child reader, so nested records and lists recurse down to plain values. A member whose
 * key is missing stays as it was.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/kinds.h"
#include "platform/text/enum_names.h"

namespace tevra::platform {

/// Says where the text went wrong, but never quotes it: it may hold secrets.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One value of a parsed text, to be read into a member.
class JsonReader {
 public:
  /// The reader is valid only during `use`.
  static void Parse(std::string_view text, const std::function<void(const JsonReader&)>& use);

  // The comma fold runs left to right, which keeps the names taken from the list in step with the
  // members.
  template <class... Members>
  void Fields([[maybe_unused]] std::string_view names, Members&... members) const {
    (Field(TakeListedName(names), members), ...);
  }

  template <class T>
  void Field(std::string_view key, T& member) const {
    if (const auto value = Find(key)) value->Read(member);
  }

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;

  template <class T>
  void Read(std::vector<T>& list) const {
    // The old elements are dropped. A null element throws, unlike a null member, which Find treats
    // as missing.
    list = std::vector<T>(Length());
    for (std::size_t i = 0; i < list.size(); ++i) Element(i).Read(list[i]);
  }

  template <class T>
  void Read(std::optional<T>& value) const {
    // Starts from T's defaults, so nothing of an earlier value shows through.
    value = T{};
    Read(*value);
  }

  template <class T>
  void Read(std::shared_ptr<T>& value) const {
    // Makes a new object instead of refilling the old one, because the copy that FillFromJson
    // works on shares its pointers with the original record.
    value = std::make_shared<T>();
    Read(*value);
  }

  template <class T>
  void Read(T& value) const {
    if constexpr (std::is_enum_v<T>) {
      int number = 0;
      Read(number);
      if constexpr (NamedEnum<T>) {
        // A negative number turns into a huge unsigned one, so this single comparison refuses both
        // ends.
        Expect(static_cast<std::size_t>(number) < NamesOf<T>().size(), "a value of its enumeration");
      }
      value = static_cast<T>(number);
    } else if constexpr (JsonRecord<T, const JsonReader>) {
      // Without this check, Find on a number or a list would find nothing and the members would
      // silently keep their old values.
      ExpectObject();
      value.MapFields(*this);
    } else {
      static_assert(JsonVector3<T>, "the JSON mapper does not know this type");
      ExpectObject();
      Fields("x, y, z", value.x, value.y, value.z);
    }
  }

 private:
  JsonReader(const void* node, const JsonReader* parent, std::string_view key, std::size_t index)
      : node_(node), parent_(parent), key_(key), index_(index) {}

  std::optional<JsonReader> Find(std::string_view key) const;
  std::size_t Length() const;
  JsonReader Element(std::size_t index) const;
  void ExpectObject() const;
  void Expect(bool holds, const char* what) const;
  std::string Path() const;

  const void* node_;
  // Serves only to build the path in error messages; null at the root.
  const JsonReader* parent_;
  std::string_view key_;  ///< Empty for an element of an array.
  std::size_t index_;
};

}  // namespace tevra::platform
