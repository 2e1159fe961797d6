#include "frame/playbook_file.h"

#include "frame/data_registry.h"
#include "frame/records/playbook.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace tevra {

bool DataImportExport::SaveFile() {
  DataToExport = ToJson(ClassReferencesData::instance->playBooksData(), JsonStyle::Indented);
  LogError("{}", PersistentDataPath());
  try {
    WriteFile(FilePath(), DataToExport + "\n");
    return true;
  } catch (const std::system_error& error) {
    LogError("The playbook file cannot be written: {}", error.what());
    return false;
  }
}

void DataImportExport::OpenFile() {
  if (path) path(PersistentDataPath());
  if (!FileExists(FilePath())) return;
  PlayBooksData& playbook = ClassReferencesData::instance->playBooksData();
  try {
    try {
      FillFromJson(ReadFile(FilePath()), playbook);
    } catch (const std::runtime_error& error) {
      LogError("The playbook file cannot be read: {}", error.what());
      LogError("It is kept as {}", SetFileAside(FilePath()).string());
    }
  } catch (const std::system_error& error) {
    LogError("It cannot be moved either: {}", error.what());
  }
}

void DataImportExport::Update() {
  if (DeveloperKeyHeld("J") && DeveloperKeyHeld("Left Shift") && DeveloperKeyHeld("F4") && SaveFile()) {
    LogError("FIle Saved");
  }
}

}  // namespace tevra
