/*
 * Writes font bytes to numbered files in a private directory that the first write creates and the
 * destructor removes. One mutex guards the directory path and the counter, so writes from several
 * threads get different names.
 */
#include "platform/movie/FontFolder.h"

#include <cstdlib>

#include "platform/storage/DiskFile.h"

namespace platform {

namespace fs = std::filesystem;

FontFolder& FontFolder::shared() {
  static FontFolder folder([] {
    // On an error the path comes back empty, and write then returns an empty string instead of
    // this throwing.
    std::error_code ec;
    return fs::temp_directory_path(ec);
  }());
  return folder;
}

FontFolder::FontFolder(fs::path parent) : m_parent(std::move(parent)) {}

FontFolder::~FontFolder() {
  std::error_code ec;
  if (!m_path.empty()) fs::remove_all(m_path, ec);
}

fs::path FontFolder::path() const {
  const std::lock_guard lock(m_mutex);
  return m_path;
}

std::string FontFolder::write(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  const std::lock_guard lock(m_mutex);
  if (m_path.empty()) {
    if (m_parent.empty()) return {};
    // mkdtemp makes a new directory with mode 0700 and never takes one that is there.
    std::string pattern = (m_parent / "vorn-fonts-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    // mkdtemp has replaced the X characters in place, so pattern now holds the real name.
    m_path = pattern;
  }
  const fs::path path =
      m_path / (std::to_string(m_next++) + fs::path(fileName).extension().string());
  return DiskFile::write(path, bytes.data(), bytes.size()) == 0 ? path.string() : std::string();
}

}  // namespace platform
