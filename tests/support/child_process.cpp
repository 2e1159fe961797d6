/*
 * Forks a child whose standard output feeds a pipe, reads that pipe line by line, and kills and
 * reaps the child. Running a program is the same fork with an exec as its work.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace tevra {

ChildProcess::ChildProcess(const std::function<void()>& work) {
  int ends[2];
  // Text still in the buffer would be copied into the child and could come out again through the
  // pipe.
  std::fflush(stdout);
  if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start a process");
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    try {
      work();
    } catch (const std::exception& error) {
      std::fputs(error.what(), stderr);
    }
    // Also reached when execvp fails. It skips the exit handlers copied from the test.
    _exit(0);
  }
  // While this copy stayed open, ReadLine would never see the end of the output.
  close(ends[1]);
  output_ = ends[0];
}

ChildProcess::ChildProcess(const std::vector<std::string>& command)
    : ChildProcess([&command] {
        std::vector<char*> words;
        for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
        words.push_back(nullptr);
        execvp(words[0], words.data());
      }) {}

ChildProcess::~ChildProcess() {
  Kill();
  close(output_);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (char letter = 0; read(output_, &letter, 1) == 1; line += letter) {
    if (letter == '\n') return line;
  }
  return "";
}

void ChildProcess::Kill() {
  if (id_ == 0) return;
  kill(id_, SIGKILL);
  // Zeroing the id makes a second call do nothing.
  waitpid(std::exchange(id_, 0), nullptr, 0);
}

}  // namespace tevra
