#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/ByteArray.h"
#include "platform/core/declarations.h"
#include "platform/storage/StorageRoots.h"
#include "platform/storage/declarations.h"

namespace platform {

// Files under two roots: the read-only package directory and the writable app storage.
//
// Every path goes through PathResolver: it is used as it stands ("x.swf?rnd=123" is the file
// of that name), and a path that is empty, absolute, holds "..", a backslash or a NUL, or
// leads outside its root through a link is refused without touching the disk: an IO_ERROR
// event (errorID EINVAL) for the asynchronous calls, false or nothing for the others. Other
// failures carry the errno as errorID.
//
// Disk work of the asynchronous calls runs on a worker thread, one job at a time in call
// order; its events arrive through Loop::post. The loop must outlive this object, whose
// destruction finishes the queued jobs.
class FileStorage {
 public:
  enum class Root { Package, Storage };

  FileStorage(Loop& loop, StorageRoots roots);
  ~FileStorage();
  FileStorage(const FileStorage&) = delete;
  FileStorage& operator=(const FileStorage&) = delete;

  const StorageRoots& roots() const { return m_roots; }
  // The file a path names, or nothing when it is refused.
  std::optional<std::filesystem::path> resolve(Root root, std::string_view path) const;

  // --- Asynchronous
  // The whole file into data(), with progress after each chunk.
  FileOperationPtr read(Root root, std::string_view path);
  // Creates or replaces a file in app storage, making missing folders; a crash leaves the
  // old content or the new one, never a part.
  FileOperationPtr write(std::string_view path, const ByteArray& bytes);
  // Copies a package file to the same path in app storage. An existing file there is never
  // overwritten: that fails with errorID EEXIST and leaves it as it was.
  FileOperationPtr copyFromPackage(std::string_view path);

  // --- Synchronous, for small files
  bool exists(Root root, std::string_view path) const;
  std::optional<ByteArray> readSync(Root root, std::string_view path) const;
  // Same guarantees as write().
  bool writeSync(std::string_view path, const ByteArray& bytes);
  // Deletes a file in app storage; false when refused, missing or not removed.
  bool remove(std::string_view path);
  // The content of a file in app storage, which is created empty when missing.
  std::optional<ByteArray> openForUpdate(std::string_view path);

 private:
  const std::filesystem::path& rootDir(Root root) const;
  // A new operation, and its file unless the path was refused (the refusal is then posted).
  std::pair<FileOperationPtr, std::optional<std::filesystem::path>> start(Root root,
                                                                          std::string_view path);

  Loop& m_loop;
  StorageRoots m_roots;
  std::unique_ptr<DiskWorker> m_worker;
};

}  // namespace platform
