/*
 * Does blocking file work with POSIX calls and hands failures back as errno values. Writing and
 * copying share one course: make the parent folders, fill a temporary file beside the target, sync
 * and close it, give it the target's name, then sync the folder. The descriptor and the temporary
 * name belong to local objects, so an early return at any step closes and removes them.
 */
#include "platform/storage/DiskFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Closes the descriptor it holds on every way out.
class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }
  // Reports the result of closing, which the destructor cannot. The -1 keeps the destructor from
  // closing the same number again, when it may already belong to another file.
  int close() {
    const int rc = ::close(m_fd);
    m_fd = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int m_fd;
};

// A write may take fewer bytes than offered: if 4096 of 65536 are taken, the next turn offers the
// other 61440. A call interrupted by a signal is simply repeated.
int writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int makeParent(const fs::path& file) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  return ec.value();
}

// A new name in a folder is durable only once the folder itself is synced. Callers do this last,
// so an error from here comes when the target is already in place.
int syncDir(const fs::path& dir) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  return ::fsync(fd.get()) == 0 ? 0 : errno;
}

// The longest file name the file systems we write to take.
constexpr std::size_t kNameMax = 255;

// A hidden temporary file beside the target, removed again unless released. Its name is the
// target's, shortened so that the dot and the unique suffix still fit in a file name.
class TempFile {
 public:
  explicit TempFile(const fs::path& target) {
    static constexpr std::string_view kSuffix = ".XXXXXX";
    // Leaves 255 - 1 - 7 = 247 bytes for the name, so a 255-byte target name loses its last 8.
    const std::string name = target.filename().string().substr(0, kNameMax - 1 - kSuffix.size());
    std::string pattern = (target.parent_path() / ("." + name + std::string(kSuffix))).string();
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd >= 0) m_path = pattern;
    m_error = m_fd < 0 ? errno : 0;
  }
  ~TempFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_path.empty()) ::unlink(m_path.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int error() const { return m_error; }
  int fd() const { return m_fd; }
  const fs::path& path() const { return m_path; }
  // Syncs and closes the file so that it can take the target's place.
  int finish() {
    // mkostemp creates the file readable by its owner alone, so the mode is widened before the
    // file gets its final name.
    int rc = ::fchmod(m_fd, 0644) == 0 && ::fsync(m_fd) == 0 ? 0 : errno;
    if (::close(m_fd) != 0 && rc == 0) rc = errno;
    m_fd = -1;
    return rc;
  }
  // For use after a rename, when the temporary name no longer exists. copyNoReplace() does not
  // call it, because link() adds a second name and the destructor must still remove the first.
  void release() { m_path.clear(); }

 private:
  int m_fd = -1;
  int m_error = 0;
  fs::path m_path;
};

}  // namespace

int DiskFile::read(const fs::path& file, std::vector<std::uint8_t>& out, const Progress& progress) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EISDIR;
  // The size is only a hint for reserving and progress; the loop reads until the end of the file.
  // On a failure partway, out keeps the bytes read so far.
  const auto total = static_cast<std::uint64_t>(st.st_size);
  out.clear();
  out.reserve(total);
  std::uint8_t buffer[kChunk];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
    // A file that grows while being read must not report more bytes done than in all.
    if (progress) progress(out.size(), std::max<std::uint64_t>(total, out.size()));
  }
  return 0;
}

int DiskFile::write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  if (int rc = makeParent(file)) return rc;
  TempFile temp(file);
  if (temp.error()) return temp.error();
  if (int rc = writeAll(temp.fd(), data, size)) return rc;
  if (int rc = temp.finish()) return rc;
  if (::rename(temp.path().c_str(), file.c_str()) != 0) return errno;
  temp.release();
  return syncDir(file.parent_path());
}

int DiskFile::copyNoReplace(const fs::path& from, const fs::path& to, const Progress& progress) {
  Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return errno;
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EISDIR;
  std::error_code ec;
  // Spares a useless copy when the target is already there. The link itself is looked at, so a
  // dangling one counts as existing too.
  if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
  if (int rc = makeParent(to)) return rc;

  TempFile temp(to);
  if (temp.error()) return temp.error();
  const auto total = static_cast<std::uint64_t>(st.st_size);
  std::uint64_t done = 0;
  std::uint8_t buffer[kChunk];
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    if (int rc = writeAll(temp.fd(), buffer, static_cast<std::size_t>(n))) return rc;
    done += static_cast<std::uint64_t>(n);
    if (progress) progress(done, std::max(total, done));
  }
  if (int rc = temp.finish()) return rc;
  // A hard link, unlike rename, fails when the target has appeared in the meantime.
  if (::link(temp.path().c_str(), to.c_str()) != 0) return errno;
  return syncDir(to.parent_path());
}

int DiskFile::remove(const fs::path& file) { return ::unlink(file.c_str()) == 0 ? 0 : errno; }

int DiskFile::createIfMissing(const fs::path& file) {
  if (int rc = makeParent(file)) return rc;
  // Without O_TRUNC or O_EXCL, an existing file opens successfully and keeps its content.
  Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  if (fd.get() < 0) return errno;
  return fd.close();
}

}  // namespace platform
