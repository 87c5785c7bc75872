#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>

namespace devserver {

// One line per event on standard error and, when given, appended to a file; each line is
// flushed at once so that a reader of the file sees it as soon as it was written. Safe from
// any thread.
class RequestLog {
 public:
  // Throws std::runtime_error when the file cannot be opened.
  explicit RequestLog(const std::optional<std::filesystem::path>& file);

  void write(std::string_view line);

 private:
  std::mutex m_mutex;
  std::ofstream m_file;
};

}  // namespace devserver
