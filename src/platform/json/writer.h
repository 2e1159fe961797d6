#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/kinds.h"
#include "platform/text/enum_names.h"

namespace tevra::platform {

enum class JsonStyle { Compact, Indented };

/// One value of a text in the making, to be filled from a member.
class JsonWriter {
 public:
  /// The writer is valid only during `fill`.
  static std::string Print(const std::function<void(JsonWriter&)>& fill, JsonStyle style);

  template <class... Members>
  void Fields([[maybe_unused]] std::string_view names, const Members&... members) {
    MakeObject(sizeof...(members));
    (Field(TakeListedName(names), members), ...);
  }

  template <class T>
  void Field(std::string_view key, const T& member) {
    AddMember(key).Write(member);
  }

  void Write(bool value);
  void Write(int value);
  /// JSON has no infinity and no NaN; they are written as 0 so that the record stays readable.
  void Write(float value);
  void Write(double value);
  void Write(const std::string& value);

  template <class T>
  void Write(const std::vector<T>& list) {
    MakeArray();
    for (const T& element : list) AddElement().Write(element);
  }

  /// An unset value is written as its type's default: an unset text as the empty one.
  template <class T>
  void Write(const std::optional<T>& value) {
    value ? Write(*value) : Write(T{});
  }

  template <class T>
  void Write(const std::shared_ptr<T>& value) {
    value ? Write(*value) : Write(T{});
  }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      Write(static_cast<int>(value));
    } else if constexpr (JsonRecord<T, JsonWriter>) {
      // One field list serves both directions; the writer only looks at the members.
      const_cast<T&>(value).MapFields(*this);
    } else {
      static_assert(JsonVector3<T>, "the JSON mapper does not know this type");
      Fields("x, y, z", value.x, value.y, value.z);
    }
  }

 private:
  explicit JsonWriter(void* node) : node_(node) {}

  void MakeObject(std::size_t members);
  void MakeArray();
  JsonWriter AddMember(std::string_view key);
  JsonWriter AddElement();

  void* node_;
};

}  // namespace tevra::platform
