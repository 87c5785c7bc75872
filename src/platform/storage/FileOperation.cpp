/*
 * Turns the outcomes reported by FileStorage into events, counting only the first outcome.
 */
#include "platform/storage/FileOperation.h"

#include <utility>

#include "platform/core/ErrorEvent.h"
#include "platform/core/ProgressEvent.h"

namespace platform {

void FileOperation::progress(std::uint64_t done, std::uint64_t total) {
  if (m_closed || m_finished) return;
  ProgressEvent event(ProgressEvent::PROGRESS, done, total);
  dispatchEvent(event);
}

void FileOperation::complete(ByteArray data) {
  if (m_finished) return;
  // Set before dispatching, so listeners already see finished() as true.
  m_finished = true;
  m_data = std::move(data);
  // Closing suppresses the event, yet the data is kept and the operation counts as finished.
  if (m_closed) return;
  Event event(Event::COMPLETE);
  dispatchEvent(event);
}

void FileOperation::fail(const std::string& text, int code) {
  if (m_finished) return;
  m_finished = true;
  if (m_closed) return;
  ErrorEvent event(ErrorEvent::IO_ERROR, text, code);
  dispatchEvent(event);
}

}  // namespace platform
