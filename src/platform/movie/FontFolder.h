#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Font files of movies, written out because the font registry reads files. They go into a
// directory of our own, made fresh with a random name and mode 0700 inside the parent on the
// first write, so nothing another user prepared there is used; each file is written to a new
// temporary file and renamed into place, so no link is ever followed. The directory and its
// files go with the folder.
class FontFolder {
 public:
  // The folder in the system's temporary directory, kept for the run.
  static FontFolder& shared();

  explicit FontFolder(std::filesystem::path parent);
  ~FontFolder();
  FontFolder(const FontFolder&) = delete;
  FontFolder& operator=(const FontFolder&) = delete;

  // Writes one font under a new name with the file name's extension; the path, or empty when
  // the directory or the file could not be made. Safe from any thread.
  std::string write(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
  // Empty until a write made the directory.
  std::filesystem::path path() const;

 private:
  mutable std::mutex m_mutex;
  std::filesystem::path m_parent;
  std::filesystem::path m_path;
  unsigned m_next = 0;
};

}  // namespace platform
