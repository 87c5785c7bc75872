#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace core {

// A UI listener of a record, with an identity: copies compare equal, two listeners made
// from separate functions never do. `call` adds a listener only once; `cancelPatch` removes
// the one given.
class DataListener {
 public:
  DataListener() = default;
  DataListener(std::function<void()> fn);
  template <class F>
  requires std::is_invocable_r_v<void, F&> &&
      (!std::is_same_v<std::decay_t<F>, DataListener>)DataListener(F fn)
      : DataListener(std::function<void()>(std::move(fn))) {}

  explicit operator bool() const { return m_fn != nullptr; }
  void operator()() const { (*m_fn)(); }
  bool operator==(const DataListener& other) const { return m_id == other.m_id; }
  std::uint64_t id() const { return m_id; }

 private:
  std::uint64_t m_id = 0;
  std::shared_ptr<const std::function<void()>> m_fn;
};

}  // namespace core
