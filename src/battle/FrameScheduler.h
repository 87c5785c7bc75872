#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"

namespace battle {

// The battle window's frame clock: one-shot delays counted in frames and per-frame processes
// under keys, run by one frame listener while a run of the stage is on. Each frame runs the
// delay pass, then the process pass:
// - Delays: the entries present when the pass begins, from the last scheduled to the first;
//   one due runs and goes, every other counts down. delay(n) runs on the n-th frame after the
//   call (n below 1 counts as 1), so entries due together run newest first, and one scheduled
//   during the pass is first seen in the next frame. An entry cannot be cancelled.
// - Processes: the callbacks present when the pass begins run once each, in storing order;
//   one stored during the pass first runs in the next frame, one removed during it still runs.
// A callback that stops the scheduler drops the rest of that frame's work.
class FrameScheduler {
 public:
  using Callback = std::function<void()>;
  // A text, compared by value, or an object, compared by identity: two objects of equal
  // contents are two keys. The table keeps an object key alive while it holds it.
  using Key = std::variant<std::string, std::shared_ptr<const void>>;

  FrameScheduler() = default;
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // --- The frame listener
  // Runs a frame at each ENTER_FRAME of `source` (a display object of the stage).
  void start(platform::EventDispatcher& source);
  // Empties both tables and removes the frame listener.
  void stop();
  bool running() const { return !m_listener.empty(); }

  // --- Scheduling
  void delay(int frames, Callback callback);
  // Storing under a key that is present replaces its callback.
  void addFrameProcess(Key key, Callback callback);
  void removeFrameProcess(const Key& key);
  std::size_t delayCount() const { return m_delays.size(); }
  std::size_t processCount() const { return m_processes.size(); }

  // Removes every entry whose value is set from a table keyed by objects.
  template <class Table>
  static void clearDict(Table& table) {
    std::erase_if(table, [](const auto& entry) { return static_cast<bool>(entry.second); });
  }

 private:
  struct Delay {
    int framesLeft;
    Callback callback;
  };
  struct Process {
    Key key;
    std::shared_ptr<Callback> callback;
  };

  void frame();

  std::vector<Delay> m_delays;       // in scheduling order
  std::vector<Process> m_processes;  // in storing order
  std::uint64_t m_generation = 0;    // grows at each stop, so a pass sees it was stopped
  platform::ListenerScope m_listener;
};

}  // namespace battle
