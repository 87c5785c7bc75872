/*
 * Wraps a callback for one file's progress and remembers which of two signatures it has. The
 * constructor sorts the callable into one of two slots at compile time, and takesSpeed() then
 * tells whether withSpeed() or plain() is the one to call.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace launcher {

// Progress of one File: (total, loaded) or (total, loaded, speed text such as "25kb/s").
class FileProgress {
 public:
  using Plain = std::function<void(std::uint64_t total, std::uint64_t loaded)>;
  using WithSpeed =
      std::function<void(std::uint64_t total, std::uint64_t loaded, const std::string& speed)>;

  FileProgress() = default;
  FileProgress(std::nullptr_t) {}
  // The constraint leaves copying to the copy constructor; without it this template would be the
  // better match for a non-const FileProgress.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FileProgress>>>
  FileProgress(F fn) {
    // A callable that accepts both forms lands in the speed slot, because that test comes first.
    if constexpr (std::is_invocable_v<F, std::uint64_t, std::uint64_t, const std::string&>)
      m_withSpeed = std::move(fn);
    else
      m_plain = std::move(fn);
  }

  explicit operator bool() const { return m_plain || m_withSpeed; }
  bool takesSpeed() const { return static_cast<bool>(m_withSpeed); }
  const Plain& plain() const { return m_plain; }
  const WithSpeed& withSpeed() const { return m_withSpeed; }

 private:
  Plain m_plain;
  WithSpeed m_withSpeed;
};

}  // namespace launcher
