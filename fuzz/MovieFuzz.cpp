// Arbitrary bytes as a movie container through the loader (archive, manifest, images),
// then every symbol of a movie that loads is built. A load ends in COMPLETE or one
// IO_ERROR; building raises only the movie's documented errors.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Event.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 256 * 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  static const platform::ApplicationDomainPtr parent = platform::ApplicationDomain::create("main");

  const platform::MovieLoaderPtr loader = platform::MovieLoader::create(loop);
  int endings = 0;
  platform::ListenerScope scope;
  scope.listen(*loader, platform::Event::COMPLETE, [&](platform::Event&) { ++endings; });
  scope.listen<platform::ErrorEvent>(*loader, platform::ErrorEvent::IO_ERROR,
                                     [&](platform::ErrorEvent&) { ++endings; });
  loader->loadBytes(std::vector<std::uint8_t>(data, data + size), "fuzz", parent);
  if (!loop.runUntil([&] { return endings > 0; }, std::chrono::seconds(8))) std::abort();
  loop.poll();
  if (endings != 1) std::abort();
  if (const platform::MoviePtr& movie = loader->movie()) {
    for (const platform::SymbolSpec& symbol : movie->manifest().symbols) {
      try {
        (void)movie->createSymbol(symbol.className);
      } catch (const std::invalid_argument&) {
      } catch (const std::runtime_error&) {
      }
    }
  }
  loader->unloadAndStop();
  return 0;
}
