#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/FileProgress.h"
#include "launcher/ListProgress.h"
#include "launcher/declarations.h"
#include "platform/core/ByteArray.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace launcher {

// One load of one asset movie or picture by resource path, through the resource cache, into
// a class domain of its own whose parent is globalApplicationDomain(). A failed load is tried
// again twice, 100 ms apart, each time downloading the file anew (NativeOperator::heal); a
// fetch that the resource cache fails is not retried and ends the load at once. Either way
// onError runs once, and errorText() says why.
//
// A File stays alive while it loads even when nobody else holds it. Make it with create().
class File : public std::enable_shared_from_this<File> {
 public:
  static constexpr int limit = 2;
  static constexpr std::int64_t RETRY_DELAY_MS = 100;

  using ListCallback = std::function<void(const std::vector<FilePtr>& files)>;
  using IndexCallback = std::function<void(int index)>;

  static FilePtr create();
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  void load(const std::string& path);
  const std::string& uri() const { return m_uri; }

  // --- Results
  std::function<void()> onComplete;
  FileProgress onProgress;
  std::function<void()> onError;
  const std::string& errorText() const { return m_errorText; }
  bool complete() const { return m_complete; }

  // --- Loaded content
  // Raises std::runtime_error "<name> not found in <path>\n<cause>" for a name the movie's
  // domain does not resolve.
  platform::ClassDefinitionPtr getClassByName(const std::string& name) const;
  platform::DisplayObjectPtr getClassObject(const std::string& name) const;
  // The text of a data class (an embedded document), with the same error as getClassByName.
  std::string getClassText(const std::string& name) const;
  bool hasDefinition(const std::string& name) const;
  const platform::MovieLoaderPtr& loader() const { return m_loader; }
  platform::MoviePtr movie() const;
  const platform::ApplicationDomainPtr& domain() const { return m_domain; }
  // The picture for picture files (PNG, JPEG); null for movies.
  const platform::BitmapDataPtr& bitmap() const { return m_bitmap; }
  // Unloads and stops the content, drops the callbacks and the retry; a fetch under way then
  // delivers into nothing.
  void release();

  // --- Shared
  static const platform::ApplicationDomainPtr& globalApplicationDomain();
  static void setGlobalApplicationDomain(platform::ApplicationDomainPtr domain);
  static std::size_t inFlight();
  // Loads the paths one after another; returns the list's id (the first list gets 1).
  static int loadList(const std::vector<std::string>& paths, ListCallback callback,
                      ListProgress progress = {}, IndexCallback oneCompleted = {},
                      IndexCallback error = {});
  static void stopLoadList(int id);
  static bool isListRunning(int id);

 private:
  File();

  void fetch();
  void onBytes(const platform::ByteArray& bytes);
  void onFetchError(const std::string& text);
  void onLoadError(const std::string& text);
  void onLoaded();
  void reportProgress(std::uint64_t loaded, std::uint64_t total);
  void detach();
  void finishFailed(const std::string& text);
  void leaveFlight();

  std::string m_uri;
  platform::MovieLoaderPtr m_loader;
  platform::ApplicationDomainPtr m_domain;
  platform::BitmapDataPtr m_bitmap;
  platform::ByteArray m_bytes;  // kept for the retries of the load
  int m_retriesLeft = limit;
  std::uint64_t m_lastBytes = 0;
  std::int64_t m_speed = 0;
  platform::ListenerScope m_retry;      // the delay before the next try
  platform::ListenerScope m_listeners;  // the loader's
  std::uint64_t m_generation = 0;       // of the current fetch; older deliveries are dropped
  std::string m_errorText;
  bool m_complete = false;
  bool m_released = false;
};

}  // namespace launcher
