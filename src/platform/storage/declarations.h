/*
 * Names the storage types and their shared pointers, so that a header can refer to them without
 * including their definitions.
 */
#pragma once

#include <memory>

namespace platform {

class DiskFile;
class DiskWorker;
class FileOperation;
class FileStorage;
class LocalDatabase;
class LocalStore;
class PathResolver;
struct StorageRoots;

using FileOperationPtr = std::shared_ptr<FileOperation>;
using FileStoragePtr = std::shared_ptr<FileStorage>;
using LocalDatabasePtr = std::shared_ptr<LocalDatabase>;
using LocalStorePtr = std::shared_ptr<LocalStore>;

}  // namespace platform
