/*
 * Parses a text into a tree and hands out light readers that point into it. Each typed Read checks
 * the value before it converts, and a failed check throws JsonError with the path to the value. A
 * child keeps a pointer to its parent reader, so parents must outlive children, and the tree lives
 * only while Parse runs its callback.
 */
#include "platform/json/reader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace tevra::platform {
namespace {

using Json = nlohmann::json;

const Json& Node(const void* node) { return *static_cast<const Json*>(node); }

template <class T>
bool InRangeOf(double number) {
  return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

Json ParseText(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // Passes on the position alone, since the library's own message quotes the text.
    throw JsonError("not JSON at byte " + std::to_string(error.byte));
  } catch (const Json::exception&) {
    throw JsonError("a number is out of range");
  }
}

}  // namespace

void JsonReader::Parse(std::string_view text, const std::function<void(const JsonReader&)>& use) {
  const Json root = ParseText(text);
  use(JsonReader(&root, nullptr, {}, 0));
}

void JsonReader::Read(bool& value) const {
  Expect(Node(node_).is_boolean(), "true or false");
  value = Node(node_).get<bool>();
}

void JsonReader::Read(int& value) const {
  // A double holds each 32-bit integer exactly, so 3 and 3.0 both read as 3, while 3.5 and
  // 2147483648 are refused.
  double number = 0;
  Read(number);
  Expect(InRangeOf<int>(number) && std::trunc(number) == number, "a 32-bit whole number");
  value = static_cast<int>(number);
}

void JsonReader::Read(float& value) const {
  double number = 0;
  Read(number);
  // Checked before the cast, because converting a double beyond float's range is undefined.
  Expect(InRangeOf<float>(number), "a 32-bit number");
  value = static_cast<float>(number);
}

void JsonReader::Read(double& value) const {
  Expect(Node(node_).is_number(), "a number");
  value = Node(node_).get<double>();
}

void JsonReader::Read(std::string& value) const {
  Expect(Node(node_).is_string(), "a text");
  value = Node(node_).get_ref<const std::string&>();
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
  const auto found = Node(node_).find(key);
  // Null counts as absent, so Field leaves the member alone.
  if (found == Node(node_).end() || found->is_null()) return std::nullopt;
  return JsonReader(&*found, this, key, 0);
}

std::size_t JsonReader::Length() const {
  Expect(Node(node_).is_array(), "an array");
  return Node(node_).size();
}

// The index is not checked here; the caller must stay below Length.
JsonReader JsonReader::Element(std::size_t index) const { return {&Node(node_)[index], this, {}, index}; }

void JsonReader::ExpectObject() const { Expect(Node(node_).is_object(), "an object"); }

void JsonReader::Expect(bool holds, const char* what) const {
  if (!holds) throw JsonError(Path() + " is not " + what);
}

// Climbs to the root and builds the path on the way back, for example "$.items[2].name".
std::string JsonReader::Path() const {
  if (parent_ == nullptr) return "$";
  return parent_->Path() + (key_.empty() ? "[" + std::to_string(index_) + "]" : "." + std::string(key_));
}

}  // namespace tevra::platform
