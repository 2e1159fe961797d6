// The safety net under every callback, routine and event handler.
#pragma once

#include <exception>
#include <typeinfo>

#include "platform/core/errors.h"

namespace tevra::platform {

/// Logs the failure with the type of the component that it happened in, and counts it.
void ReportAbortedStep(const std::type_info& where, const std::exception& error);

/// Runs one step. If it throws, the step is abandoned and reported, and the game goes on.
template <class Step>
void Guarded(const std::type_info& where, Step&& step) {
  try {
    step();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    ReportAbortedStep(where, error);
  }
}

}  // namespace tevra::platform
