#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace platform {

// Blocking file work behind FileStorage, for the loop thread (small files) and the disk
// worker alike. Each call returns 0 or the errno of the first failure.
class DiskFile {
 public:
  // Bytes done and bytes in all, after each chunk.
  using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

  static int read(const std::filesystem::path& file, std::vector<std::uint8_t>& out,
                  const Progress& progress = {});
  // Creates or replaces the file with the bytes, making missing folders. The bytes go to a
  // temporary file in the same folder that is synced and then renamed over the target, so
  // the file holds either its old or its new content, never a part.
  static int write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);
  // Copies like write() but fails with EEXIST, leaving the target alone, when it exists.
  static int copyNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                           const Progress& progress = {});
  static int remove(const std::filesystem::path& file);
  // Creates an empty file unless one exists.
  static int createIfMissing(const std::filesystem::path& file);
};

}  // namespace platform
