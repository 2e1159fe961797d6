// The game with a script in place of a person: one JSON command a line in, one reply a line out.
#include <iostream>

#include "driver/commands.h"

namespace tevra {
namespace {

void Drive(const Options& options) {
  Driver driver(ConfigFor(options), options.scene, options.fps.value_or(Driver::kUsualFps));
  for (std::string line; !driver.engine().quit_requested && std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") != line.npos) std::cout << RunCommand(driver, line) << std::endl;
  }
}

}  // namespace
}  // namespace tevra

int main(int argc, char** argv) {
  return tevra::RunProgram(argc, argv, "Plays Tevra from a script on standard input, with no display.",
                           tevra::Drive);
}
