/*
 * Builds an ordered JSON tree through writers that each point at one node, then prints the whole
 * tree at once. A child writer points into its parent's storage, which can move when a sibling is
 * added. Each child must therefore be filled before the next one is made, as Field and the list
 * overload do.
 */
#include "platform/json/writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tevra::platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 4;
constexpr int kNoIndent = -1;

Json& Node(void* node) { return *static_cast<Json*>(node); }

/// The double with the float's shortest digits: 0.1, not 0.10000000149011612.
double WithShortestDigits(float value) {
  std::array<char, 32> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  double widened = 0;
  std::from_chars(digits.data(), end, widened);
  return widened;
}

}  // namespace

std::string JsonWriter::Print(const std::function<void(JsonWriter&)>& fill, JsonStyle style) {
  Json root;
  JsonWriter writer(&root);
  fill(writer);
  // Invalid UTF-8 becomes the replacement character instead of making dump throw.
  return root.dump(style == JsonStyle::Indented ? kIndent : kNoIndent, ' ', /*ensure_ascii=*/true,
                   Json::error_handler_t::replace);
}

void JsonWriter::Write(bool value) { Node(node_) = value; }
void JsonWriter::Write(int value) { Node(node_) = value; }
// Infinity and NaN survive the conversion and become 0 in the double overload.
void JsonWriter::Write(float value) { Write(WithShortestDigits(value)); }
void JsonWriter::Write(double value) { Node(node_) = std::isfinite(value) ? value : 0.0; }
void JsonWriter::Write(const std::string& value) { Node(node_) = value; }

void JsonWriter::MakeObject(std::size_t members) {
  // An object already there is kept, so a further call of Fields on the same writer adds to it.
  if (!Node(node_).is_object()) Node(node_) = Json::object();
  // An ordered object copies all that it holds whenever it grows.
  Node(node_).get_ref<Json::object_t&>().reserve(members);
}

// Set even before the first element, so that an empty list prints as [] and not as null.
void JsonWriter::MakeArray() { Node(node_) = Json::array(); }

JsonWriter JsonWriter::AddMember(std::string_view key) { return JsonWriter(&Node(node_)[std::string(key)]); }

JsonWriter JsonWriter::AddElement() { return JsonWriter(&Node(node_).emplace_back()); }

}  // namespace tevra::platform
