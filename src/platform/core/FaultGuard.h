#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// Where a contained fault came from: the kind of callback ("timer", "http") and, for a
// reply, its number ("reply 1001").
struct FaultSource {
  FaultSource(const char* kind) : kind(kind) {}  // NOLINT(google-explicit-constructor)
  FaultSource(const char* kind, std::int64_t number) : kind(kind), number(number) {}
  std::string text() const;

  const char* kind;
  std::optional<std::int64_t> number;
};

// The one guard around the callbacks the event loop runs (delays, timers, frame pulses, I/O
// completions, input, socket data, replies). An exception that leaves a callback is logged
// as one line, "contained fault in <source>: <what>", always (diagnostics on or off), and
// the loop goes on with its next callback.
class FaultGuard {
 public:
  using Observer = std::function<void(const std::string& line)>;

  // Runs fn; returns false when it raised.
  template <class Fn>
  static bool run(const FaultSource& source, Fn&& fn) {
    try {
      std::forward<Fn>(fn)();
      return true;
    } catch (const std::exception& e) {
      contain(source, e.what());
    } catch (...) {
      contain(source, "an exception of unknown type");
    }
    return false;
  }

  // Faults contained so far in this process.
  static std::uint64_t count();
  // Hears each contained fault's line once it is logged (the test programs' main).
  static void setObserver(Observer observer);

 private:
  static void contain(const FaultSource& source, const char* what);
};

}  // namespace platform
