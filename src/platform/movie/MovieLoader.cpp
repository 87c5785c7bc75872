/*
 * Loads a movie in two stages: a worker thread unpacks, parses and decodes the bytes, then a
 * completion posted to the loop builds the Movie, its domain and its root. A generation number,
 * raised by every unload and so by every new load, ties a completion to its request; a stale one
 * is dropped without an event. The outcome is reported as progress plus complete, or as an IO
 * error.
 */
#include "platform/movie/MovieLoader.h"

#include <exception>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/image/ImageDecoder.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/FontFolder.h"
#include "platform/movie/ManifestParser.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieArchive.h"

namespace platform {

namespace {

// Off the loop thread: the container, the manifest, the files it names, the images.
std::optional<MovieAssets> readAssets(const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::optional<MovieArchive> archive = MovieArchive::read(bytes.data(), bytes.size(), error);
  if (!archive) return std::nullopt;
  const std::vector<std::uint8_t>* xml = archive->file("manifest.xml");
  if (!xml) {
    error = "the container holds no manifest.xml";
    return std::nullopt;
  }
  // The view points into the archive's bytes, which outlive the parse.
  ManifestParser::Result parsed = ManifestParser::parse(
      std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()));
  if (!parsed.manifest) {
    error = parsed.error;
    return std::nullopt;
  }
  MovieAssets assets;
  assets.manifest = std::move(*parsed.manifest);
  for (const SymbolSpec& symbol : assets.manifest.symbols) {
    // Symbols that name no file have nothing to fetch.
    if (symbol.file.empty()) continue;
    const std::vector<std::uint8_t>* file = archive->file(symbol.file);
    if (!file) {
      error = "file \"" + symbol.file + "\" of class \"" + symbol.className + "\" is missing";
      return std::nullopt;
    }
    switch (symbol.kind) {
      case SymbolKind::Bitmap: {
        std::string why;
        std::optional<DecodedImage> image =
            ImageDecoder::decodePixels(file->data(), file->size(), why);
        if (!image) {
          error = "image \"" + symbol.file + "\": " + why;
          return std::nullopt;
        }
        assets.images[symbol.className] = std::move(*image);
        break;
      }
      case SymbolKind::Sound:
        assets.sounds[symbol.className] = *file;
        break;
      case SymbolKind::Text:
        assets.texts[symbol.className].assign(file->begin(), file->end());
        break;
      case SymbolKind::Font: {
        std::string path = FontFolder::shared().write(symbol.file, *file);
        if (path.empty()) {
          error = "cannot write out font \"" + symbol.file + "\"";
          return std::nullopt;
        }
        assets.fontFiles[symbol.className] = std::move(path);
        break;
      }
      default:
        break;
    }
  }
  return assets;
}

// Walks the display tree depth first. The two casts are independent, so an object that is both a
// clip and a container is stopped and its children are visited as well.
void stopClips(const DisplayObjectPtr& object) {
  if (auto* clip = dynamic_cast<MovieClip*>(object.get())) clip->stop();
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(object.get()))
    for (const DisplayObjectPtr& child : container->children()) stopClips(child);
}

}  // namespace

MovieLoaderPtr MovieLoader::create(Loop& loop) { return std::make_shared<MovieLoader>(loop); }

MovieLoader::MovieLoader(Loop& loop) : m_loop(loop) {}

// The worker uses m_loop through `this`, and destroying a std::thread that is still joinable ends
// the program, so the join has to come first.
MovieLoader::~MovieLoader() { joinWorker(); }

void MovieLoader::joinWorker() {
  if (m_worker.joinable()) m_worker.join();
}

void MovieLoader::loadBytes(std::vector<std::uint8_t> bytes, const std::string& name,
                            ApplicationDomainPtr parentDomain) {
  unload();
  // An abandoned worker is waited for; its reading is bounded by the container's caps.
  joinWorker();
  m_loading = true;
  m_name = name;
  m_bytesTotal = bytes.size();
  m_parentDomain = std::move(parentDomain);
  // Taken after unload() raised it. If this load is generation 5 and another begins before its
  // completion runs, m_generation is 6 and finish(5) returns at once.
  const std::uint64_t generation = m_generation;
  // The pointer is weak so that the worker never owns the loader. Otherwise the last reference
  // could be released on the worker, whose destructor call would then join its own thread.
  // weak_from_this() needs a loader held by a shared_ptr, as create() makes it.
  m_worker = std::thread([this, weak = weak_from_this(), generation, bytes = std::move(bytes)] {
    std::string error;
    std::optional<MovieAssets> assets = readAssets(bytes, error);
    // The loader joins this thread before it goes, so the loop is still there to post to.
    m_loop.post([weak, generation, assets = std::move(assets), error]() mutable {
      if (const MovieLoaderPtr self = weak.lock())
        self->finish(generation, std::move(assets), error);
    }, "file completion");
  });
}

void MovieLoader::finish(std::uint64_t generation, std::optional<MovieAssets> assets,
                         std::string error) {
  if (generation != m_generation || !m_loading) return;
  // A name given to loadBytes wins over the manifest's. If both are empty, fail() reports
  // "(unnamed)".
  if (m_name.empty() && assets) m_name = assets->manifest.name;
  if (!assets) return fail(error);

  ApplicationDomainPtr domain = ApplicationDomain::create(m_name, m_parentDomain);
  MoviePtr movie = Movie::create(m_loop, m_name, domain, std::move(*assets), error);
  if (!movie) return fail(error);
  DisplayObjectPtr content;
  try {
    content = movie->createRoot();
  } catch (const std::exception& e) {
    // By now the symbols are defined, so the domain is emptied before the movie is let go.
    domain->clear();
    return fail(std::string("root symbol: ") + e.what());
  }
  // All state is set before the first event, so a listener already sees the content and may itself
  // unload or start another load.
  m_loading = false;
  m_movie = std::move(movie);
  m_domain = std::move(domain);
  m_content = std::move(content);
  dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, m_bytesTotal, m_bytesTotal));
  // The progress listener may have done just that; complete is sent only if this load is still the
  // current one.
  if (generation == m_generation && m_movie) dispatchEvent(Event(Event::COMPLETE));
}

void MovieLoader::fail(const std::string& error) {
  // Cleared before the event so that a listener can start a new load from its handler without this
  // call resetting it afterwards.
  m_loading = false;
  const std::string name = m_name.empty() ? "(unnamed)" : m_name;
  dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, "Movie " + name + ": " + error));
}

void MovieLoader::unload() {
  // Invalidates a completion that is still on its way, even when nothing has been loaded yet.
  ++m_generation;
  m_loading = false;
  // Others may still hold the domain, so it is emptied explicitly and not just released.
  if (m_domain) m_domain->clear();
  m_domain.reset();
  m_movie.reset();
  m_content.reset();
}

// Stopping has to come before unload(), which drops m_movie and m_content. Only clips under the
// root content are reached, not instances that were created separately and never added to it.
void MovieLoader::unloadAndStop() {
  if (m_movie) m_movie->stopSounds();
  if (m_content) stopClips(m_content);
  unload();
}

}  // namespace platform
