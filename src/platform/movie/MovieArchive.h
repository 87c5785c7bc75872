#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The files of a movie's zip container, read into memory at once. Caps on the number and
// the unpacked sizes of the entries stop a hostile zip from exhausting memory.
class MovieArchive {
 public:
  static constexpr std::size_t kMaxEntries = 10000;
  static constexpr std::uint64_t kMaxEntryBytes = 64ull * 1024 * 1024;
  static constexpr std::uint64_t kMaxTotalBytes = 256ull * 1024 * 1024;

  // Null with `error` set when the bytes are no readable container. Keeps no reference
  // to `data` after returning.
  static std::optional<MovieArchive> read(const std::uint8_t* data, std::size_t size,
                                          std::string& error);

  bool contains(const std::string& name) const { return m_files.count(name) != 0; }
  // Null when the archive has no such file.
  const std::vector<std::uint8_t>* file(const std::string& name) const;
  std::size_t size() const { return m_files.size(); }

 private:
  std::map<std::string, std::vector<std::uint8_t>> m_files;
};

}  // namespace platform
