#pragma once

#include <string>

#include "platform/core/ByteArray.h"
#include "platform/core/EventDispatcher.h"

namespace platform {

// One asynchronous read, write or copy of FileStorage. Raises ProgressEvent::PROGRESS (reads
// and copies), then either Event::COMPLETE or ErrorEvent::IO_ERROR, always on the loop thread
// and never during the call that started it, so listeners added right after that call hear
// everything. The operation in flight keeps this object alive until its last event.
class FileOperation : public EventDispatcher {
 public:
  explicit FileOperation(std::string path) : m_path(std::move(path)) {}

  // The path as the caller gave it.
  const std::string& path() const { return m_path; }
  // The whole file, once a read has completed.
  const ByteArray& data() const { return m_data; }
  bool finished() const { return m_finished; }
  // No event is raised after this; disk work already started still runs to its end.
  void close() { m_closed = true; }

 private:
  friend class FileStorage;

  void progress(std::uint64_t done, std::uint64_t total);
  void complete(ByteArray data);
  void fail(const std::string& text, int code);

  std::string m_path;
  ByteArray m_data;
  bool m_finished = false;
  bool m_closed = false;
};

}  // namespace platform
