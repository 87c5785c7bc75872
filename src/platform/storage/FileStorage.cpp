/*
 * Serves files under two roots, resolving a path before touching its file. The asynchronous calls
 * share one course: start() makes the operation, a job on the worker does the blocking work
 * through DiskFile, and callbacks posted to the loop report progress and outcome. Jobs hold the
 * operation and the loop but not this object. The synchronous calls go to DiskFile on the calling
 * thread, so they do not wait for jobs still queued.
 */
#include "platform/storage/FileStorage.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Loop.h"
#include "platform/storage/DiskFile.h"
#include "platform/storage/DiskWorker.h"
#include "platform/storage/FileOperation.h"
#include "platform/storage/PathResolver.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The fault guard's name for what the operations' listeners do on completion.
constexpr const char* kSource = "file completion";

// Names the path as the caller gave it, not the resolved one, as in "read a.txt: No such file or
// directory".
std::string describe(const char* what, const FileOperation& op, int error) {
  return std::string(what) + " " + op.path() + ": " + std::strerror(error);
}

}  // namespace

FileStorage::FileStorage(Loop& loop, StorageRoots roots)
    : m_loop(loop), m_roots(std::move(roots)), m_worker(std::make_unique<DiskWorker>()) {}

// Defined here, where DiskWorker is a complete type, as the unique_ptr needs in order to delete
// it.
FileStorage::~FileStorage() = default;

const fs::path& FileStorage::rootDir(Root root) const {
  return root == Root::Package ? m_roots.package : m_roots.storage;
}

std::optional<fs::path> FileStorage::resolve(Root root, std::string_view path) const {
  return PathResolver::resolve(rootDir(root), path);
}

std::pair<FileOperationPtr, std::optional<fs::path>> FileStorage::start(Root root,
                                                                        std::string_view path) {
  auto op = std::make_shared<FileOperation>(std::string(path));
  auto file = resolve(root, path);
  if (!file) {
    // The lambda holds its own reference to the operation, so moving op into the result below does
    // not disturb it.
    m_loop.post([op] { op->fail("refused path: " + op->path(), EINVAL); }, kSource);
  }
  return {std::move(op), std::move(file)};
}

FileOperationPtr FileStorage::read(Root root, std::string_view path) {
  auto [started, file] = start(root, path);
  // Moved into a plain variable because C++17 does not let a lambda capture a structured binding
  // by name.
  FileOperationPtr op = std::move(started);
  if (!file) return op;
  m_worker->submit([&loop = m_loop, op, file = *file] {
    // Shared between the job and the posted callback, so that the callback can be copied without
    // copying the file's bytes, which are moved out at the end.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    // Capturing by reference is fine here, since DiskFile::read() calls this only before it
    // returns. The inner lambda outlives that call and therefore takes its values by copy.
    const int error = DiskFile::read(file, *bytes, [&](std::uint64_t done, std::uint64_t total) {
      loop.post([op, done, total] { op->progress(done, total); }, kSource);
    });
    if (error != 0) {
      loop.post([op, error] { op->fail(describe("read", *op, error), error); }, kSource);
    } else {
      loop.post([op, bytes] { op->complete(ByteArray(std::move(*bytes))); }, kSource);
    }
  });
  return op;
}

FileOperationPtr FileStorage::write(std::string_view path, const ByteArray& bytes) {
  auto [started, file] = start(Root::Storage, path);
  FileOperationPtr op = std::move(started);
  if (!file) return op;
  m_worker->submit([&loop = m_loop, op, file = *file, bytes = bytes.bytes()] {
    const int error = DiskFile::write(file, bytes.data(), bytes.size());
    loop.post([op, error] {
      if (error != 0) {
        op->fail(describe("write", *op, error), error);
      } else {
        // A write has nothing to hand back, so data() stays empty.
        op->complete({});
      }
    }, kSource);
  });
  return op;
}

FileOperationPtr FileStorage::copyFromPackage(std::string_view path) {
  auto [started, target] = start(Root::Storage, path);
  FileOperationPtr op = std::move(started);
  const std::optional<fs::path> to = std::move(target);
  if (!to) return op;
  auto from = resolve(Root::Package, path);
  // The path passed under storage but can still be refused here, for example when a link below the
  // package leads outside. start() has posted nothing in this case, so the operation gets one
  // failure.
  if (!from) {
    m_loop.post([op] { op->fail("refused path: " + op->path(), EINVAL); }, kSource);
    return op;
  }
  m_worker->submit([&loop = m_loop, op, from = *from, to = *to] {
    const int error =
        DiskFile::copyNoReplace(from, to, [&](std::uint64_t done, std::uint64_t total) {
          loop.post([op, done, total] { op->progress(done, total); }, kSource);
        });
    loop.post([op, error] {
      if (error != 0) {
        op->fail(describe("copy", *op, error), error);
      } else {
        op->complete({});
      }
    }, kSource);
  });
  return op;
}

bool FileStorage::exists(Root root, std::string_view path) const {
  const auto file = resolve(root, path);
  std::error_code ec;
  // A folder counts as existing too, and a lookup that fails gives false.
  return file && fs::exists(*file, ec);
}

// An empty file gives an empty ByteArray, while nullopt means refused or unreadable, so callers
// must test the optional and not the length.
std::optional<ByteArray> FileStorage::readSync(Root root, std::string_view path) const {
  const auto file = resolve(root, path);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  if (DiskFile::read(*file, bytes) != 0) return std::nullopt;
  return ByteArray(std::move(bytes));
}

bool FileStorage::writeSync(std::string_view path, const ByteArray& bytes) {
  const auto file = resolve(Root::Storage, path);
  return file && DiskFile::write(*file, bytes.data(), bytes.length()) == 0;
}

bool FileStorage::remove(std::string_view path) {
  const auto file = resolve(Root::Storage, path);
  return file && DiskFile::remove(*file) == 0;
}

std::optional<ByteArray> FileStorage::openForUpdate(std::string_view path) {
  const auto file = resolve(Root::Storage, path);
  // An existing file keeps its content through this step, so the read below returns either that
  // or, for a new file, no bytes.
  if (!file || DiskFile::createIfMissing(*file) != 0) return std::nullopt;
  return readSync(Root::Storage, path);
}

}  // namespace platform
