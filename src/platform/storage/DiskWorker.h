#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// One background thread that runs blocking disk jobs one at a time, in the order given, so
// that a write followed by a read of the same file sees the write. Jobs report back through
// Loop::post themselves. Destruction runs the jobs still queued, then joins.
class DiskWorker {
 public:
  DiskWorker();
  ~DiskWorker();
  DiskWorker(const DiskWorker&) = delete;
  DiskWorker& operator=(const DiskWorker&) = delete;

  void submit(std::function<void()> job);

 private:
  void run();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_jobs;
  bool m_stopping = false;
  std::thread m_thread;  // last: starts once the queue exists
};

}  // namespace platform
