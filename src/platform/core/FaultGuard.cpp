/*
 * Turns an exception caught by FaultGuard::run into one counted and logged line, then hands that
 * line to the observer if one is set.
 */
#include "platform/core/FaultGuard.h"

#include <atomic>

#include "platform/core/LogOutput.h"

namespace platform {

namespace {

std::atomic<std::uint64_t> g_count{0};

FaultGuard::Observer& observer() {
  static FaultGuard::Observer instance;
  return instance;
}

}  // namespace

std::string FaultSource::text() const {
  std::string out = kind;
  if (number) out += ' ' + std::to_string(*number);
  return out;
}

std::uint64_t FaultGuard::count() { return g_count.load(); }

void FaultGuard::setObserver(Observer fn) { observer() = std::move(fn); }

void FaultGuard::contain(const FaultSource& source, const char* what) {
  // Counted first, so an observer that reads count() finds this fault included.
  ++g_count;
  const std::string line = "contained fault in " + source.text() + ": " + what;
  LogOutput::writeAlways("error", line);
  if (observer()) observer()(line);
}

}  // namespace platform
