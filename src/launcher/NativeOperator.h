#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/ByteArray.h"
#include "platform/core/declarations.h"
#include "platform/storage/declarations.h"

namespace launcher {

// The one way the client reads a resource file. A resource path is relative, used as it
// stands ("?rnd=..." included), names the same file in the package and in app storage, and
// downloads from URI::clientUrl() + path. The bytes come from the resource server when the
// path is pending, else from app storage, else from the package (copied into app storage
// first), else from the resource server; downloads are saved to app storage.
//
// Static; setup() gives it the loop and the storage. Every failure (a refused path, a
// download, read or copy that fails) reaches the caller's error callback; reads of one path
// while it is in flight share its work and each gets the result.
class NativeOperator {
 public:
  using BytesCallback = std::function<void(const platform::ByteArray& bytes)>;
  using ProgressHandler = std::function<void(std::uint64_t loaded, std::uint64_t total)>;
  using ErrorCallback = std::function<void(const std::string& text)>;

  static constexpr const char* RESOURCE_LIST = "resource.txt";

  // --- Set-up; both must outlive every read, or shutdown() must come first.
  static void setup(platform::Loop& loop, platform::FileStorage& storage);
  // Forgets the loop, the storage, the pending set and the reads in flight, whose callbacks
  // are then never called.
  static void shutdown();
  static bool ready();
  // Changes with every setup and shutdown, so holders of timers and ids can tell whether
  // the loop they used is still the current one.
  static std::uint64_t generation();
  static platform::Loop& loop();
  static platform::FileStorage& storage();

  // --- Pending set
  // An empty or refused path is not added (a refusal is logged).
  static void cache(const std::string& path);
  static bool hasNewUpdate(const std::string& path);
  static const std::set<std::string>& ResourceCached();
  static void setResourceCached(std::set<std::string> paths);

  // --- Where a file is
  static bool alreadyExists(const std::string& path);
  static bool alreadyExistsInApp(const std::string& path);
  static bool isHttpLoad(const std::string& path);
  // Why a resource path is refused (empty, absolute, "..", a backslash or a NUL); "" when fine.
  static std::string checkPath(std::string_view path);

  // --- Reading and saving
  // Progress reports may come from several passes (download, read, copy). Exactly one of
  // callback and onError runs, later, on the loop; never during this call.
  static void getResourceBuffer(const std::string& path, BytesCallback callback,
                                ProgressHandler progressHandler = {}, ErrorCallback onError = {});
  // Writes to app storage, strikes the path from "resource.txt" when the write succeeded, and
  // calls back with the bytes in either case.
  static void saveData(const platform::ByteArray& bytes, const std::string& path,
                       BytesCallback onComplete);
  // Strikes the first entry equal to path from "resource.txt".
  static void deleteVersionCache(const std::string& path);
  // The comma-separated list without the first entry equal to path and without empty
  // entries; none when no entry equals path.
  static std::optional<std::string> withoutEntry(std::string_view list, std::string_view path);
  // For a stored copy that fails to open: removes it from app storage, marks the path
  // pending and lists it in "resource.txt" again, so that the next read, in this run or the
  // next, downloads it.
  static void heal(const std::string& path);
  static std::size_t readsInFlight();

 private:
  struct Read;

  static std::map<std::string, Read>& reads();

  static void startRead(const std::string& path);
  static void download(const std::string& path);
  static void readStorage(const std::string& path);
  static void copyPackage(const std::string& path);
  static void progress(const std::string& path, std::uint64_t loaded, std::uint64_t total);
  static void finish(const std::string& path, const platform::ByteArray& bytes);
  static void fail(const std::string& path, const std::string& text);
};

}  // namespace launcher
