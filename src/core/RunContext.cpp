#include "core/RunContext.h"

#include <iterator>
#include <stdexcept>

namespace core {

namespace {

RunContext* s_current = nullptr;

}  // namespace

RunContext::RunContext() : m_previous(s_current) { s_current = this; }

RunContext::~RunContext() {
  // An object may reach its own slot or an older one while it goes; one that reaches a
  // slot already gone gets a fresh one, which goes in turn.
  while (!m_slots.empty()) {
    const Slot last = m_slots.back();
    last.destroy(last.object);
    m_index.erase(last.type);
    for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
      if (it->object == last.object) {
        m_slots.erase(std::next(it).base());
        break;
      }
    }
  }
  s_current = m_previous;
}

RunContext& RunContext::current() {
  if (s_current == nullptr) throw std::logic_error("no run context");
  return *s_current;
}

void* RunContext::find(Key type) const {
  const auto found = m_index.find(type);
  return found == m_index.end() ? nullptr : found->second;
}

void RunContext::add(Key type, void* object, void (*destroy)(void*)) {
  m_slots.push_back({type, object, destroy});
  m_index.emplace(type, object);
}

}  // namespace core
