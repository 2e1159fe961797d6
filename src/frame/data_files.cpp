/*
 * Stores, reads and deletes named text files in one data folder, and turns file errors into log
 * lines so that callers need no handlers of their own. Each operation builds its path through
 * FileOf; loading and deleting first ask IsThere.
 */
#include "frame/data_files.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/storage/files.h"

namespace tevra {
namespace {

std::string Folder() { return PersistentDataPath() + "/data"; }

std::string FileOf(const std::string& name) { return Folder() + "/" + name + ".txt"; }

// Takes a copy, so only the logged path gets backslashes and the real one is untouched.
std::string ForLog(std::string path) {
  std::ranges::replace(path, '/', '\\');
  return path;
}

// A missing folder and a missing file both give false, but with different log lines.
bool IsThere(const std::string& file) {
  if (!std::filesystem::is_directory(Folder())) {
    LogWarning("Directory does not exist");
    return false;
  }
  if (!FileExists(file)) LogInfo("File does not exist");
  return FileExists(file);
}

}  // namespace

bool DataHandler::SaveText(const std::string& text, const std::string& name) {
  const std::string file = FileOf(name);
  try {
    WriteFile(file, text);
    LogInfo("Saved Data to: {}", ForLog(file));
    return true;
  } catch (const std::system_error& error) {
    LogWarning("Failed To PlayerInfo Data to: {}", ForLog(file));
    LogWarning("Error: {}", error.what());
    return false;
  }
}

void DataHandler::LoadText(const std::string& name, const std::function<void(const std::string&)>& parse) {
  const std::string file = FileOf(name);
  if (!IsThere(file)) return;
  try {
    // The parser runs inside the try, so a std::runtime_error it throws is logged like a failed
    // read. Exceptions of other kinds pass on to the caller.
    parse(ReadFile(file));
    LogInfo("Loaded Data from: {}", ForLog(file));
  } catch (const std::runtime_error& error) {
    LogWarning("Failed To Load Data from: {}", ForLog(file));
    LogWarning("Error: {}", error.what());
  }
}

bool DataHandler::deleteData(const std::string& name) {
  const std::string file = FileOf(name);
  // False means that nothing was deleted, whether the file was absent or the deletion failed.
  if (!IsThere(file)) return false;
  try {
    DeleteFile(file);
    LogInfo("Data deleted from: {}", ForLog(file));
    return true;
  } catch (const std::system_error& error) {
    LogWarning("Failed To Delete Data: {}", error.what());
    return false;
  }
}

}  // namespace tevra
