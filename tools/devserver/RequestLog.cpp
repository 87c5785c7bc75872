/*
 * Writes each line under a lock, so that lines from several threads do not mix, first to standard
 * error and then to the file if one was opened.
 */
#include "devserver/RequestLog.h"

#include <iostream>
#include <stdexcept>

namespace devserver {

RequestLog::RequestLog(const std::optional<std::filesystem::path>& file) {
  if (!file) return;
  m_file.open(*file, std::ios::app | std::ios::binary);
  if (!m_file) throw std::runtime_error("cannot open the log file " + file->string());
}

void RequestLog::write(std::string_view line) {
  const std::lock_guard lock(m_mutex);
  std::cerr << line << '\n' << std::flush;
  if (m_file.is_open()) m_file << line << '\n' << std::flush;
}

}  // namespace devserver
