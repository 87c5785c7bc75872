/*
 * Turns the ENTER_FRAME events of one source into a delay pass followed by a process pass.
 * Callbacks may schedule, remove or stop meanwhile, so delays are walked by index from the end and
 * processes from a copied list of shared callbacks. stop() raises m_generation, which frame()
 * compares after a callback before it goes on.
 */
#include "battle/FrameScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"

namespace battle {

void FrameScheduler::start(platform::EventDispatcher& source) {
  m_listener.clear();
  m_listener.listen(source, platform::Event::ENTER_FRAME, [this](platform::Event&) { frame(); });
}

void FrameScheduler::stop() {
  ++m_generation;
  m_delays.clear();
  m_processes.clear();
  m_listener.clear();
}

void FrameScheduler::delay(int frames, Callback callback) {
  // One less, because frame() tests before it counts down: delay(3) stores 2, which becomes 1,
  // then 0, and runs on the third frame.
  m_delays.push_back({frames - 1, std::move(callback)});
}

void FrameScheduler::addFrameProcess(Key key, Callback callback) {
  auto shared = std::make_shared<Callback>(std::move(callback));
  const auto found = std::find_if(m_processes.begin(), m_processes.end(),
                                  [&key](const Process& p) { return p.key == key; });
  if (found != m_processes.end()) {
    // The entry keeps its place in the order, and a pass under way still holds the old callback.
    found->callback = std::move(shared);
  } else {
    m_processes.push_back({std::move(key), std::move(shared)});
  }
}

void FrameScheduler::removeFrameProcess(const Key& key) {
  std::erase_if(m_processes, [&key](const Process& p) { return p.key == key; });
}

void FrameScheduler::frame() {
  const std::uint64_t generation = m_generation;
  // Entries scheduled during the pass sit past the ones it visits; a due entry leaves before
  // it runs, which moves none of those still to visit.
  for (std::size_t i = m_delays.size(); i-- > 0;) {
    if (m_delays[i].framesLeft > 0) {
      --m_delays[i].framesLeft;
      continue;
    }
    Callback callback = std::move(m_delays[i].callback);
    m_delays.erase(m_delays.begin() + static_cast<std::ptrdiff_t>(i));
    callback();
    if (m_generation != generation) return;
  }
  std::vector<std::shared_ptr<Callback>> pass;
  pass.reserve(m_processes.size());
  for (const Process& process : m_processes) pass.push_back(process.callback);
  for (const auto& callback : pass) {
    (*callback)();
    if (m_generation != generation) return;
  }
}

}  // namespace battle
