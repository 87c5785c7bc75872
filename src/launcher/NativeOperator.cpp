/*
 * Delivers resource files by path and shares one read among the callers that want the same path.
 * getResourceBuffer queues a waiter, and only the first one for a path starts work; events of the
 * loader or file operation then lead to finish or fail, which removes the entry and answers its
 * waiters. A download goes through saveData before it finishes, and a package file is copied to
 * app storage and then read from there. The shared state belongs to the current RunContext, and
 * its epoch number keeps events of an earlier set-up from touching it.
 */
#include "launcher/NativeOperator.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/RunContext.h"
#include "launcher/Log.h"
#include "launcher/URI.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/storage/FileOperation.h"
#include "platform/storage/FileStorage.h"

namespace launcher {

using platform::ByteArray;
using platform::ErrorEvent;
using platform::Event;
using platform::FileStorage;
using platform::ProgressEvent;

// The work in flight for one path: those who wait for it and the object that does it. Downloads
// use loader; storage reads and package copies use operation, which is replaced when the read
// follows the copy. The entry lasts until finish, fail or shutdown.
struct NativeOperator::Read {
  struct Waiter {
    BytesCallback callback;
    ProgressHandler progress;
    ErrorCallback onError;
  };
  std::vector<Waiter> waiters;
  std::shared_ptr<platform::URLLoader> loader;
  platform::FileOperationPtr operation;
};

namespace {

// One per RunContext. The loop and the storage are borrowed, not owned, and null pointers mean
// that there is no set-up.
struct State {
  platform::Loop* loop = nullptr;
  FileStorage* storage = nullptr;
  std::set<std::string> pending;
  // Bumped by setup and shutdown, so that events of an earlier set-up are dropped.
  std::uint64_t epoch = 0;
};

State& state() { return core::RunContext::current().get<State>(); }

// The path for messages: control characters shown as "?".
std::string printable(std::string_view path) {
  std::string out(path);
  // The cast matters where char is signed: bytes of UTF-8 sequences would otherwise be negative,
  // count as below 0x20 and turn into "?".
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return out;
}

// Runs fn on the loop only while the set-up that scheduled it is current.
template <class Fn>
auto guarded(Fn fn) {
  // The epoch is captured when the handler is made and compared when it runs. A handler made at
  // epoch 2 does nothing once shutdown() has moved the number to 3.
  return [epoch = state().epoch, fn = std::move(fn)](auto&&... args) {
    if (state().epoch == epoch) fn(std::forward<decltype(args)>(args)...);
  };
}

// A loader must not be destroyed inside its own event; its last reference goes on the loop.
void dropLater(std::shared_ptr<platform::URLLoader> loader) {
  // The posted function does nothing; its capture holds the loader until the loop lets go of the
  // function. Without a loop the reference ends on return, so shutdown() must call this before it
  // clears the loop pointer.
  if (loader && state().loop) state().loop->post([loader = std::move(loader)] {});
}

// The entries of the stored list, split at ",", empty ones included.
std::vector<std::string> listEntries(const std::string& text) {
  std::vector<std::string> entries;
  // Each pass cuts one entry, and the one without a following comma ends the loop. "a,,b" gives
  // "a", "" and "b"; an empty text gives a single empty entry, not an empty vector.
  for (std::size_t start = 0;;) {
    const auto comma = text.find(',', start);
    entries.push_back(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return entries;
    start = comma + 1;
  }
}

}  // namespace

std::map<std::string, NativeOperator::Read>& NativeOperator::reads() {
  return core::RunContext::current().get<std::map<std::string, Read>>();
}

void NativeOperator::setup(platform::Loop& loop, FileStorage& storage) {
  // The earlier set-up is taken down while its loop is still stored, because its loaders are
  // released through that loop.
  shutdown();
  ++state().epoch;
  state().loop = &loop;
  state().storage = &storage;
}

void NativeOperator::shutdown() {
  State& s = state();
  // Raised before the reads are closed, so that an event sent during close() is already out of
  // date and guarded() drops it.
  ++s.epoch;
  for (auto& [path, read] : reads()) {
    if (read.operation) read.operation->close();
    if (read.loader) read.loader->close();
    dropLater(std::move(read.loader));
  }
  reads().clear();
  s.pending.clear();
  s.loop = nullptr;
  s.storage = nullptr;
}

std::uint64_t NativeOperator::generation() { return state().epoch; }

bool NativeOperator::ready() { return state().loop && state().storage; }

platform::Loop& NativeOperator::loop() {
  if (!state().loop) throw std::logic_error("NativeOperator is not set up");
  return *state().loop;
}

FileStorage& NativeOperator::storage() {
  if (!state().storage) throw std::logic_error("NativeOperator is not set up");
  return *state().storage;
}

void NativeOperator::cache(const std::string& path) {
  if (const std::string refusal = checkPath(path); !refusal.empty()) {
    Log::error(0, refusal);
    return;
  }
  state().pending.insert(path);
}

bool NativeOperator::hasNewUpdate(const std::string& path) { return state().pending.count(path); }
const std::set<std::string>& NativeOperator::ResourceCached() { return state().pending; }
void NativeOperator::setResourceCached(std::set<std::string> paths) {
  // The given set replaces the old one as a whole. Its paths are not checked here;
  // getResourceBuffer checks the requested path before it reads.
  state().pending = std::move(paths);
}

bool NativeOperator::alreadyExists(const std::string& path) {
  return storage().exists(FileStorage::Root::Storage, path);
}

bool NativeOperator::alreadyExistsInApp(const std::string& path) {
  return storage().exists(FileStorage::Root::Package, path);
}

bool NativeOperator::isHttpLoad(const std::string& path) {
  // A pending path is fetched even when app storage or the package holds a copy. For other paths
  // the server is the last resort.
  if (hasNewUpdate(path)) return true;
  return !alreadyExists(path) && !alreadyExistsInApp(path);
}

std::string NativeOperator::checkPath(std::string_view path) {
  std::string reason;
  if (path.empty())
    reason = "it is empty";
  else if (path.front() == '/')
    reason = "it is absolute";
  else if (path.find('\\') != std::string_view::npos)
    reason = "it holds a backslash";
  else if (path.find('\0') != std::string_view::npos)
    reason = "it holds a NUL";
  else {
    // Whole segments are compared, so "a/../b" is refused while "a..b/c" passes. After the last
    // segment start becomes size + 1, which ends the loop; a trailing "/" just adds one empty
    // segment.
    for (std::size_t start = 0; start <= path.size();) {
      auto end = path.find('/', start);
      if (end == std::string_view::npos) end = path.size();
      if (path.substr(start, end - start) == "..") reason = "it holds \"..\"";
      start = end + 1;
    }
  }
  if (reason.empty()) return {};
  return "refused resource path \"" + printable(path) + "\": " + reason;
}

void NativeOperator::getResourceBuffer(const std::string& path, BytesCallback callback,
                                       ProgressHandler progressHandler, ErrorCallback onError) {
  // Throws when there is no set-up, before a waiter has been queued that nobody would answer.
  platform::Loop& l = loop();
  if (std::string refusal = checkPath(path); !refusal.empty()) {
    Log::error(0, refusal);
    // Posted instead of called directly, so that a refusal also arrives after this function has
    // returned.
    l.post(guarded([onError = std::move(onError), refusal] {
      if (onError) onError(refusal);
    }), "file completion");
    return;
  }
  auto& all = reads();
  // Must be asked before all[path] creates the entry; afterwards the count would be 1 for a new
  // path too, and no read would ever start. The waiter is queued before startRead, so early events
  // already find it.
  const bool started = all.count(path) != 0;
  all[path].waiters.push_back(
      {std::move(callback), std::move(progressHandler), std::move(onError)});
  if (!started) startRead(path);
}

std::size_t NativeOperator::readsInFlight() { return reads().size(); }

void NativeOperator::startRead(const std::string& path) {
  if (isHttpLoad(path))
    download(path);
  else if (alreadyExists(path))
    readStorage(path);
  else
    copyPackage(path);
}

void NativeOperator::download(const std::string& path) {
  auto loader = std::make_shared<platform::URLLoader>(loop());
  loader->setDataFormat(platform::URLLoaderDataFormat::Binary);
  // The handler gets a raw pointer because a shared one, held by the loader's own listener, would
  // form a cycle and keep the loader alive for good.
  platform::URLLoader* raw = loader.get();
  loader->addEventListener(ProgressEvent::PROGRESS, guarded([path](Event& e) {
                             auto& p = static_cast<ProgressEvent&>(e);
                             progress(path, p.bytesLoaded, p.bytesTotal);
                           }));
  loader->addEventListener(
      Event::COMPLETE, guarded([path, raw](Event&) {
        // The bytes are taken out before the loader is given up. The entry itself stays in reads()
        // while the file is saved, so a caller who asks for the path meanwhile joins this read
        // instead of starting another download.
        const ByteArray bytes = raw->data();
        dropLater(std::move(reads()[path].loader));
        saveData(bytes, path, guarded([path](const ByteArray& saved) { finish(path, saved); }));
      }));
  loader->addEventListener(ErrorEvent::IO_ERROR, guarded([path](Event& e) {
                             auto& error = static_cast<ErrorEvent&>(e);
                             // fail() destroys the Read before it returns, so the loader is moved
                             // out first; otherwise it would die inside its own event.
                             dropLater(std::move(reads()[path].loader));
                             fail(path,
                                  "download of \"" + printable(path) + "\" failed: " + error.text);
                           }));
  // Stored before load(), so the handlers find the loader in the entry however early they run.
  reads()[path].loader = loader;
  loader->load(platform::URLRequest(URI::clientUrl() + path));
}

void NativeOperator::readStorage(const std::string& path) {
  auto operation = storage().read(FileStorage::Root::Storage, path);
  platform::FileOperation* raw = operation.get();
  operation->addEventListener(ProgressEvent::PROGRESS, guarded([path](Event& e) {
                                auto& p = static_cast<ProgressEvent&>(e);
                                progress(path, p.bytesLoaded, p.bytesTotal);
                              }));
  operation->addEventListener(Event::COMPLETE,
                              guarded([path, raw](Event&) { finish(path, raw->data()); }));
  operation->addEventListener(ErrorEvent::IO_ERROR, guarded([path](Event& e) {
                                fail(path, "reading \"" + printable(path) +
                                               "\" failed: " + static_cast<ErrorEvent&>(e).text);
                              }));
  reads()[path].operation = std::move(operation);
}

void NativeOperator::copyPackage(const std::string& path) {
  auto operation = storage().copyFromPackage(path);
  operation->addEventListener(ProgressEvent::PROGRESS, guarded([path](Event& e) {
                                auto& p = static_cast<ProgressEvent&>(e);
                                progress(path, p.bytesLoaded, p.bytesTotal);
                              }));
  // The finished copy hands no bytes to the waiters; they come from reading the new file in app
  // storage, under the same entry.
  operation->addEventListener(Event::COMPLETE, guarded([path](Event&) { readStorage(path); }));
  operation->addEventListener(ErrorEvent::IO_ERROR, guarded([path](Event& e) {
                                auto& error = static_cast<ErrorEvent&>(e);
                                // A copy that finds the file already in app storage is as good as a
                                // finished one.
                                if (error.errorID == EEXIST)
                                  readStorage(path);
                                else
                                  fail(path,
                                       "copying \"" + printable(path) + "\" failed: " + error.text);
                              }));
  reads()[path].operation = std::move(operation);
}

void NativeOperator::progress(const std::string& path, std::uint64_t loaded, std::uint64_t total) {
  const auto it = reads().find(path);
  if (it == reads().end()) return;
  // A waiter's handler may add a waiter; copy the list first.
  const auto waiters = it->second.waiters;
  for (const auto& waiter : waiters)
    if (waiter.progress) waiter.progress(loaded, total);
}

void NativeOperator::finish(const std::string& path, const ByteArray& bytes) {
  const auto it = reads().find(path);
  if (it == reads().end()) return;
  // Moved to a local and erased before the callbacks run. A callback that asks for the same path
  // thus starts a new read instead of joining a finished one, and bytes that belong to the
  // operation stay valid until the last waiter is served.
  const Read read = std::move(it->second);
  reads().erase(it);
  for (const auto& waiter : read.waiters)
    if (waiter.callback) waiter.callback(bytes);
}

void NativeOperator::fail(const std::string& path, const std::string& text) {
  const auto it = reads().find(path);
  if (it == reads().end()) return;
  // Taken out first, as in finish(), so an error handler may ask for the path again and gets a new
  // attempt.
  const Read read = std::move(it->second);
  reads().erase(it);
  Log::error(0, text);
  for (const auto& waiter : read.waiters)
    if (waiter.onError) waiter.onError(text);
}

void NativeOperator::saveData(const ByteArray& bytes, const std::string& path,
                              BytesCallback onComplete) {
  // The caller's bytes may be gone before the write ends, so a copy is kept. It is shared, like
  // the callback, because both the success and the error handler need it.
  auto kept = std::make_shared<const ByteArray>(bytes);
  auto done = std::make_shared<BytesCallback>(std::move(onComplete));
  auto operation = storage().write(path, bytes);
  operation->addEventListener(Event::COMPLETE, guarded([path, kept, done](Event&) {
                                // Struck only after a successful write, and before the callback,
                                // which therefore sees the list already up to date.
                                deleteVersionCache(path);
                                if (*done) (*done)(*kept);
                              }));
  operation->addEventListener(ErrorEvent::IO_ERROR, guarded([path, kept, done](Event& e) {
                                // The path stays listed in "resource.txt", so the next start
                                // fetches it again.
                                Log::warn(0, "saving \"", printable(path),
                                          "\" failed: ", static_cast<ErrorEvent&>(e).text);
                                // A failed save does not spoil the bytes in memory, so the caller
                                // still gets them and the failure is only logged.
                                if (*done) (*done)(*kept);
                              }));
}

void NativeOperator::deleteVersionCache(const std::string& path) {
  auto content = storage().openForUpdate(RESOURCE_LIST);
  if (!content || content->length() == 0) return;
  const auto rest = withoutEntry(
      std::string_view(reinterpret_cast<const char*>(content->data()), content->length()), path);
  // No value means that the path is not listed, and the file is left alone. An empty string is a
  // real result, reached when the only entry is struck, and is written.
  if (!rest) return;
  if (!storage().writeSync(RESOURCE_LIST, ByteArray(rest->data(), rest->size())))
    Log::warn(0, "rewriting ", RESOURCE_LIST, " failed");
}

std::optional<std::string> NativeOperator::withoutEntry(std::string_view list,
                                                        std::string_view path) {
  bool found = false;
  std::string rest;
  for (const auto& entry : listEntries(std::string(list))) {
    // Only the first match is struck: "a,b,,a" without "a" gives "b,a", as found is already set at
    // the second "a" and the empty entry is skipped below.
    if (!found && entry == path) {
      found = true;
      continue;
    }
    if (entry.empty()) continue;
    if (!rest.empty()) rest += ',';
    rest += entry;
  }
  if (!found) return std::nullopt;
  return rest;
}

void NativeOperator::heal(const std::string& path) {
  // A refused path must stop here, before it is used to remove a file or added to the list.
  if (!checkPath(path).empty()) return;
  Log::warn(0, "\"", printable(path), "\" does not open; it is fetched again");
  storage().remove(path);
  cache(path);
  const auto content = storage().readSync(FileStorage::Root::Storage, RESOURCE_LIST);
  std::string text =
      content ? std::string(reinterpret_cast<const char*>(content->data()), content->length())
              : std::string();
  // A path already listed leaves the file unwritten. Otherwise a comma goes in only after existing
  // text: "a,b" becomes "a,b,c", while a missing or empty list becomes just "c".
  if (!text.empty()) {
    const auto entries = listEntries(text);
    if (std::find(entries.begin(), entries.end(), path) != entries.end()) return;
    text += ',';
  }
  text += path;
  if (!storage().writeSync(RESOURCE_LIST, ByteArray(text.data(), text.size())))
    Log::warn(0, "rewriting ", RESOURCE_LIST, " failed");
}

}  // namespace launcher
