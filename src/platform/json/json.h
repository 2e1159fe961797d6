#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/json/reader.h"
#include "platform/json/writer.h"

// Maps records that list their members with TEVRA_JSON_FIELDS to and from JSON. Include this from source
// files only; a record's own header needs just "platform/json/fields.h".

namespace tevra::platform {

/// Enumerations are written as numbers and 3-vectors as {"x", "y", "z"}. The text is plain ASCII: other
/// characters become escapes.
template <class Record>
std::string ToJson(const Record& record, JsonStyle style = JsonStyle::Compact) {
  return JsonWriter::Print([&](JsonWriter& root) { root.Write(record); }, style);
}

/// A missing or null key leaves its member at the default, and an unknown key is skipped. Throws JsonError
/// when the text is not JSON or a value does not fit its member.
template <class Record>
Record FromJson(std::string_view text) {
  Record record{};
  JsonReader::Parse(text, [&](const JsonReader& root) { root.Read(record); });
  return record;
}

/// Like FromJson, but over an existing record: each key present replaces its member, lists as a whole. When
/// it throws, the record is unchanged.
template <class Record>
void FillFromJson(std::string_view text, Record& record) {
  Record filled = record;
  JsonReader::Parse(text, [&](const JsonReader& root) { root.Read(filled); });
  record = std::move(filled);
}

}  // namespace tevra::platform
