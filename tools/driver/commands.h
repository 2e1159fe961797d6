#pragma once

#include "driver/driver.h"

namespace tevra {

/// Carries out one line of JSON and gives the reply, also one line. A bad command is answered with an error;
/// only a FatalError gets out.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace tevra
