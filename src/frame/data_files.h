#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/json/json.h"

namespace tevra {

/// Keeps any record as a JSON file, "data/<name>.txt" in the data folder. A failure goes to the log.
class DataHandler {
 public:
  template <class Record>
  static bool saveData(const Record& record, const std::string& name) {
    return SaveText(platform::ToJson(record, platform::JsonStyle::Indented), name);
  }

  template <class Record>
  static std::optional<Record> loadData(const std::string& name) {
    std::optional<Record> record;
    LoadText(name, [&](const std::string& text) { record = platform::FromJson<Record>(text); });
    return record;
  }

  static bool deleteData(const std::string& name);

 private:
  static bool SaveText(const std::string& text, const std::string& name);
  static void LoadText(const std::string& name, const std::function<void(const std::string&)>& parse);
};

}  // namespace tevra
