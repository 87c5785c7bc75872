#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "platform/movie/MovieAssets.h"
#include "platform/movie/declarations.h"

namespace platform {

// Loads a movie from its bytes. The container is read, checked and its images decoded on a
// worker thread; then, on the loop thread, the movie gets a new domain (a child of the given
// parent), its symbols are defined there and the loader dispatches ProgressEvent PROGRESS and
// Event COMPLETE, or, for anything wrong with the movie, one ErrorEvent IO_ERROR whose text
// starts with "Movie <name>: ". A new load or an unload abandons a load in flight. Make it
// with create() (it must be held by a shared_ptr).
class MovieLoader : public EventDispatcher, public std::enable_shared_from_this<MovieLoader> {
 public:
  static MovieLoaderPtr create(Loop& loop);

  explicit MovieLoader(Loop& loop);
  ~MovieLoader() override;

  // An empty name takes the manifest's name.
  void loadBytes(std::vector<std::uint8_t> bytes, const std::string& name,
                 ApplicationDomainPtr parentDomain);

  bool isLoading() const { return m_loading; }
  std::uint64_t bytesTotal() const { return m_bytesTotal; }
  // Set on COMPLETE until unload.
  const MoviePtr& movie() const { return m_movie; }
  // An instance of the movie's root symbol; null when the manifest names no root.
  const DisplayObjectPtr& content() const { return m_content; }
  const ApplicationDomainPtr& domain() const { return m_domain; }

  // Drops the content and the movie; its domain forgets its classes. Objects already made
  // from it stay valid.
  void unload();
  // As unload, after stopping the movie's sounds and the clips of its content.
  void unloadAndStop();

 private:
  void finish(std::uint64_t generation, std::optional<MovieAssets> assets, std::string error);
  void fail(const std::string& error);
  void joinWorker();

  Loop& m_loop;
  std::thread m_worker;
  std::uint64_t m_generation = 0;  // of the current load; older completions are dropped
  bool m_loading = false;
  std::string m_name;
  std::uint64_t m_bytesTotal = 0;
  ApplicationDomainPtr m_parentDomain;
  MoviePtr m_movie;
  DisplayObjectPtr m_content;
  ApplicationDomainPtr m_domain;
};

}  // namespace platform
