/*
 * Unpacks a whole zip container held in memory into a map from entry name to bytes, using libzip.
 * Reading is all or nothing: one bad or oversized entry drops what was read so far and returns a
 * failure text. Sizes are checked before memory is allocated for them.
 */
#include "platform/movie/MovieArchive.h"

#include <memory>

#include <zip.h>

namespace platform {

namespace {

struct ArchiveCloser {
  // Discard closes the archive without writing anything back.
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

std::optional<MovieArchive> MovieArchive::read(const std::uint8_t* data, std::size_t size,
                                               std::string& failure) {
  // libzip reads no bytes at all as an empty archive.
  if (size == 0) {
    failure = "not a zip container: no data";
    return std::nullopt;
  }
  zip_error_t error;
  zip_error_init(&error);
  // The source does not own the bytes; the archive is fully read before returning.
  zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
  if (!source) {
    failure = std::string("not a zip container: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    return std::nullopt;
  }
  // On success the archive takes over the source; on failure it still belongs to the caller, hence
  // the zip_source_free below.
  std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!archive) {
    zip_source_free(source);
    failure = std::string("not a zip container: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    return std::nullopt;
  }
  zip_error_fini(&error);

  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries) {
    failure = "zip container has too many entries";
    return std::nullopt;
  }
  MovieArchive movie;
  std::uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    // The size must be known here, since both the caps and the buffer depend on it.
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      failure = "zip container has an unreadable entry";
      return std::nullopt;
    }
    const std::string name = stat.name;
    // Directory entries carry no content, though they do count towards kMaxEntries.
    if (!name.empty() && name.back() == '/') continue;
    total += stat.size;
    // Both caps are inclusive: four entries of 64 MiB add up to exactly 256 MiB and pass, and one
    // more byte in a fifth fails. A size so large that it wraps `total` is caught by the first
    // test.
    if (stat.size > kMaxEntryBytes || total > kMaxTotalBytes) {
      failure = "zip entry \"" + name + "\" is too large";
      return std::nullopt;
    }
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), i, 0));
    std::vector<std::uint8_t> bytes(stat.size);
    // A short read counts as damage too. Empty entries skip the read and are stored as empty
    // files.
    if (!file || (stat.size > 0 && zip_fread(file.get(), bytes.data(), stat.size) !=
                                       static_cast<zip_int64_t>(stat.size))) {
      failure = "zip entry \"" + name + "\" is damaged: " + zip_strerror(archive.get());
      return std::nullopt;
    }
    movie.m_files[name] = std::move(bytes);
  }
  return movie;
}

// The pointer leads into the map, so it is valid only while this archive lives.
const std::vector<std::uint8_t>* MovieArchive::file(const std::string& name) const {
  const auto found = m_files.find(name);
  return found == m_files.end() ? nullptr : &found->second;
}

}  // namespace platform
