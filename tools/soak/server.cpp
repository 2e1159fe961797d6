/*
 * Runs the server as a child process whose standard output is a pipe, and reads its address from
 * there. The constructor returns only once it has a non-empty address; otherwise it kills the
 * child and throws. The destructor asks the child to end and waits for it.
 */
#include "soak/server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tevra {
namespace {

/// It makes a certificate and a database before it answers.
constexpr int kStartMilliseconds = 20000;

/// The first line the server prints is its address; an empty text if none comes in time.
std::string ReadAddress(int output) {
  std::string line;
  pollfd waiting{.fd = output, .events = POLLIN};
  for (char letter = 0; poll(&waiting, 1, kStartMilliseconds) == 1 && read(output, &letter, 1) == 1;) {
    if (letter == '\n') return line;
    line += letter;
  }
  return "";
}

}  // namespace

SoakServer::SoakServer(const std::filesystem::path& program, const std::filesystem::path& data_dir)
    : data_dir_(data_dir) {
  const std::string server = program.parent_path() / "tevra-server";
  const std::string folder = data_dir.string();
  int ends[2];
  std::fflush(stdout);
  if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
    throw std::runtime_error("cannot start tevra-server");
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    std::vector<const char*> words = {server.c_str(), "--port", "0", "--data-dir", folder.c_str(), nullptr};
    execv(words[0], const_cast<char* const*>(words.data()));
    _exit(127);
  }
  // With this copy of the writing end still open, a server that dies early would never show as end
  // of file, and ReadAddress would sit out its whole timeout.
  close(ends[1]);
  address_ = ReadAddress(ends[0]);
  close(ends[0]);
  if (address_.empty()) {
    kill(std::exchange(id_, 0), SIGKILL);
    throw std::runtime_error(server + " did not start");
  }
}

SoakServer::~SoakServer() {
  if (id_ == 0) return;
  kill(id_, SIGTERM);
  // Once this returns the server has ended, so the owner of the data folder can remove it.
  waitpid(id_, nullptr, 0);
}

}  // namespace tevra
