/*
 * Gives each listener made from a non-empty function a fresh id and shared storage.
 */
#include "core/mvc/connection/DataListener.h"

namespace core {

namespace {
std::uint64_t g_nextListenerId = 1;
}

DataListener::DataListener(std::function<void()> fn) {
  if (!fn) return;
  m_id = g_nextListenerId++;
  m_fn = std::make_shared<const std::function<void()>>(std::move(fn));
}

}  // namespace core
