/*
 * Passes jobs from submit() to a single thread through a queue, with the mutex guarding both the
 * queue and the stop flag.
 */
#include "platform/storage/DiskWorker.h"

#include <utility>

namespace platform {

DiskWorker::DiskWorker() : m_thread([this] { run(); }) {}

DiskWorker::~DiskWorker() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_one();
  m_thread.join();
}

void DiskWorker::submit(std::function<void()> job) {
  {
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
  }
  m_wake.notify_one();
}

void DiskWorker::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      // Waking with no job means stopping; while jobs remain, the loop goes on.
      if (m_jobs.empty()) return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    // Runs unlocked, so submit() need not wait for it.
    job();
  }
}

}  // namespace platform
