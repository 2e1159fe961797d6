/*
 * Runs the server as a child process and reads back its address, files and mails. The first line
 * that the child prints is its address, which Settings then hands to the game.
 */
#include "support/test_server.h"

#include <thread>

#include "platform/storage/files.h"

namespace tevra {

TestServer::TestServer(std::vector<std::string> options) : options_(std::move(options)) { Start(); }

void TestServer::Start() {
  // Port 0 lets the system choose a free one. A restart takes the port out of the known address:
  // "host:4433" gives "4433".
  const std::string port = address_.empty() ? "0" : address_.substr(address_.rfind(':') + 1);
  std::vector<std::string> command = {EngineConfig::DefaultAssetsDir().replace_filename("tevra-server"),
                                      "--port", port, "--data-dir", data_dir()};
  command.insert(command.end(), options_.begin(), options_.end());
  process_.emplace(command);
  address_ = process_->ReadLine();
  if (address_.empty()) throw std::runtime_error("tevra-server did not start");
}

decltype(EngineConfig::settings) TestServer::Settings() const {
  return {{"server", address_}, {"ca_file", data_dir() / "cert.pem"}, {"keyring", "off"}};
}

std::string TestServer::MailedValue(const std::string& label) const {
  const auto outbox = ListFiles(data_dir() / "outbox", "*.eml");
  // Takes the last file listed as the newest; at() throws if the outbox is empty.
  const std::string mail = ReadFile(outbox.at(outbox.size() - 1));
  // A mail without the label makes substr throw.
  const std::string rest = mail.substr(mail.find(label)).substr(label.size());
  return rest.substr(0, rest.find('\r'));
}

void Await(Transfer& transfer) {
  while (!transfer.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && ReadFile(entry).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace tevra
