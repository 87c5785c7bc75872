#pragma once

#include <concepts>
#include <utility>

namespace platform {

// Wraps fn into a callable that runs fn(*self, args...) only while self is alive, keeping it
// alive for the call, and does nothing once it is gone. self must be held by a shared_ptr
// (through a public enable_shared_from_this base). The callable takes exactly the arguments
// fn takes after the object, so holders may ask which signature it has.
template <class T, class Fn>
auto whileAlive(T* self, Fn fn) {
  return [ owner = self->weak_from_this(), self, fn = std::move(fn) ]<class... Args>(
      Args && ... args) requires std::invocable<const Fn&, T&, Args...> {
    if (const auto alive = owner.lock()) fn(*self, std::forward<Args>(args)...);
  };
}

}  // namespace platform
