#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"

namespace tevra {

/// Keeps the editor's playbook in a file of the data folder.
class DataImportExport : public Component {
 public:
  static inline Ref<DataImportExport> instance;

  /// Replaces the file with the scene's main playbook. False, with the old file intact, when it cannot.
  bool SaveFile();
  /// Reads the file, if there is one, over the scene's main playbook. A file that cannot be read, or that
  /// leaves a kind of play, a level or a route without its record or a player far off the field, is renamed
  /// aside and changes nothing.
  void OpenFile();

  /// The display that OpenFile shows the data folder on.
  std::function<void(const std::string&)> path;
  /// Told the file's path whenever SaveFile has written it.
  std::function<void(const std::string&)> written;
  std::string DataToExport;

 private:
  static constexpr char FileName[] = "JSONREADYTOEXPORT";

  void OnCreate() override { instance = this; }
  void Update() override;
  static std::string FilePath() { return PersistentDataPath() + "/" + FileName; }
};

}  // namespace tevra
