#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/json/json.h"
#include "platform/scene/resources.h"

namespace tevra {

/// Holds on to parsed data assets, which the resources would drop between the scenes that use them.
struct ParsedDataAssets : EngineService {
  std::map<std::string, std::shared_ptr<void>> held;
};

template <class Record>
struct DataAsset {
  static std::shared_ptr<DataAsset> Decode(ResourceStore& store, const std::string& name) {
    const auto text = store.Read(name, {".json"});
    return text ? std::make_shared<DataAsset>(DataAsset{FromJson<Record>(*text)}) : nullptr;
  }

  Record record;
};

/// The record in assets/Data/<name>.json, parsed once a run. A missing or malformed file is a FatalError.
template <class Record>
const Record& LoadDataAsset(const std::string& name) {
  const auto asset = RequireResource<DataAsset<Record>>("Data/" + name);
  Service<ParsedDataAssets>().held[name] = asset;
  return asset->record;
}

}  // namespace tevra
