/*
 * Loads one movie or picture and reports the outcome through callbacks. load starts fetch, whose
 * bytes go to onBytes; a picture is decoded on the spot, a movie goes to a MovieLoader, and both
 * end in onLoaded or onLoadError. onLoadError schedules a new fetch while retries are left, and
 * otherwise finishFailed ends the load. The run's state holds the shared class domain and the set
 * of Files in flight, which create enters and onLoaded, finishFailed and release leave. Callbacks
 * should be set before load.
 */
#include "launcher/File.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "core/RunContext.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/core/WhileAlive.h"
#include "platform/image/ImageDecoder.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/ClassNotFoundError.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieLoader.h"

namespace launcher {

using platform::ErrorEvent;
using platform::Event;
using platform::ProgressEvent;

namespace {

struct State {
  platform::ApplicationDomainPtr domain = platform::ApplicationDomain::create("game");
  // Loads stay alive here while they run, whoever else holds them.
  std::set<FilePtr> flight;
};

State& state() { return core::RunContext::current().get<State>(); }
platform::ApplicationDomainPtr& sharedDomain() { return state().domain; }
std::set<FilePtr>& flight() { return state().flight; }

// PNG and JPEG files are pictures; everything else is a movie.
bool isPicture(const std::string& path, const platform::ByteArray& bytes) {
  static const std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
  static const std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
  const auto startsWith = [&](const std::uint8_t* magic, std::size_t size) {
    return bytes.length() >= size && std::equal(magic, magic + size, bytes.data());
  };
  if (startsWith(png, sizeof png) || startsWith(jpeg, sizeof jpeg)) return true;
  // The query is cut off and case ignored: "ui/A.PNG?v=3" is compared as "ui/a.png". A name match
  // alone makes a picture, so damaged bytes still reach the decoder and its error text.
  std::string name = path.substr(0, path.find('?'));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* suffix : {".png", ".jpg", ".jpeg"}) {
    const std::string s(suffix);
    // Without the size test the subtraction would wrap for a name shorter than the suffix.
    if (name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
      return true;
  }
  return false;
}

// A loader must not go inside its own event; its last reference goes on the loop.
void dropLater(platform::MovieLoaderPtr loader) {
  if (loader && NativeOperator::ready())
    NativeOperator::loop().post([loader = std::move(loader)] {});
}

}  // namespace

File::File() : m_domain(sharedDomain()) {}

File::~File() = default;

FilePtr File::create() {
  FilePtr file(new File());
  // A File leaves this set only by ending its load or by release(), so one that is created and
  // never loaded stays alive until released.
  flight().insert(file);
  return file;
}

void File::load(const std::string& path) {
  m_uri = path;
  fetch();
}

void File::fetch() {
  // After a retry raises this from 1 to 2, a late delivery of fetch 1 no longer matches and is
  // ignored.
  const std::uint64_t generation = ++m_generation;
  // Deliveries of an earlier fetch, or after the release, are dropped.
  const auto current = [this, generation](auto fn) {
    return platform::whileAlive(this, [generation, fn](File& self, const auto&... args) {
      if (!self.m_released && self.m_generation == generation) fn(self, args...);
    });
  };
  NativeOperator::getResourceBuffer(
      m_uri, current([](File& self, const platform::ByteArray& bytes) { self.onBytes(bytes); }),
      current([](File& self, std::uint64_t loaded, std::uint64_t total) {
        self.reportProgress(loaded, total);
      }),
      current([](File& self, const std::string& text) { self.onFetchError(text); }));
}

void File::onBytes(const platform::ByteArray& bytes) {
  if (isPicture(m_uri, bytes)) {
    std::string why;
    m_bitmap = platform::ImageDecoder::decode(bytes.data(), bytes.length(), why);
    if (m_bitmap)
      onLoaded();
    else
      onLoadError("picture " + m_uri + ": " + why);
    return;
  }
  if (!m_loader) m_loader = platform::MovieLoader::create(NativeOperator::loop());
  // The loader is reused over retries; listeners left from the last try would run onLoaded or
  // onLoadError twice.
  detach();
  m_listeners.listen(*m_loader, Event::COMPLETE,
                     platform::whileAlive(this, [](File& self, Event&) { self.onLoaded(); }));
  m_listeners.listen<ProgressEvent>(*m_loader, ProgressEvent::PROGRESS,
                                    platform::whileAlive(this, [](File& self, ProgressEvent& p) {
                                      self.reportProgress(p.bytesLoaded, p.bytesTotal);
                                    }));
  for (const char* type : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR}) {
    m_listeners.listen<ErrorEvent>(
        *m_loader, type,
        platform::whileAlive(this, [](File& self, ErrorEvent& e) { self.onLoadError(e.text); }));
  }
  m_loader->loadBytes(bytes.bytes(), m_uri, m_domain);
}

void File::onLoaded() {
  // Leaving flight may drop the last other reference; self keeps the File alive through the
  // callback.
  const FilePtr self = shared_from_this();
  detach();
  leaveFlight();
  // Until here m_domain is the shared domain that was handed to the loader; from now on names
  // resolve in the loader's.
  if (m_loader && m_loader->domain()) m_domain = m_loader->domain();
  m_complete = true;
  if (onComplete) onComplete();
}

void File::onLoadError(const std::string& text) {
  if (m_loader) m_loader->unload();
  // A broken copy on the phone would fail every try: the next fetch downloads it.
  NativeOperator::heal(m_uri);
  // With limit 2 there are at most three tries: the count goes 2, 1, 0, and the next failure ends
  // in finishFailed. It belongs to the File and is not reset by load.
  if (m_retriesLeft > 0) {
    --m_retriesLeft;
    Log::warn(0, "load of ", m_uri, " failed, retrying: ", text);
    // The bare this holds because the File stays in flight during the delay and release() clears
    // m_retry.
    m_retry.delay(
        NativeOperator::loop(),
        [this] {
          if (!m_released) fetch();
        },
        RETRY_DELAY_MS);
    return;
  }
  finishFailed(text);
}

void File::onFetchError(const std::string& text) { finishFailed(text); }

void File::finishFailed(const std::string& text) {
  const FilePtr self = shared_from_this();
  m_retry.clear();
  detach();
  leaveFlight();
  // Set before onError runs, so the callback can read errorText().
  m_errorText = text;
  Log::error(0, "load of ", m_uri, " failed: ", text);
  if (onError) onError();
}

void File::reportProgress(std::uint64_t loaded, std::uint64_t total) {
  if (!onProgress) return;
  if (!onProgress.takesSpeed()) {
    onProgress.plain()(total, loaded);
    return;
  }
  if (loaded > m_lastBytes) {
    // From 0 to 51200 bytes this gives 10 * 51200 / 1024 = 500, shown as "500kb/s". A count that
    // did not grow, as when a retry starts over, keeps the last speed and avoids an unsigned
    // wrap-around.
    m_speed = static_cast<std::int64_t>(10 * (loaded - m_lastBytes) / 1024);
    m_lastBytes = loaded;
  }
  onProgress.withSpeed()(total, loaded, std::to_string(m_speed) + "kb/s");
}

void File::detach() { m_listeners.clear(); }

void File::leaveFlight() {
  // The caller holds a reference, so this File outlives the erase.
  flight().erase(shared_from_this());
}

platform::ClassDefinitionPtr File::getClassByName(const std::string& name) const {
  try {
    // Thrown inside the try so that a missing domain gets the same "not found in" text.
    if (!m_domain) throw std::runtime_error("no class domain");
    return m_domain->getDefinition(name);
  } catch (const std::exception& e) {
    throw std::runtime_error(name + " not found in " + m_uri + "\n" + e.what());
  }
}

platform::DisplayObjectPtr File::getClassObject(const std::string& name) const {
  // Called for its exception alone; once it returns, m_domain is known to be set.
  getClassByName(name);
  return m_domain->createInstance(name);
}

std::string File::getClassText(const std::string& name) const {
  const platform::ClassDefinitionPtr definition = getClassByName(name);
  const platform::MoviePtr owner = definition->movie();
  if (!owner) throw std::invalid_argument(name + " of " + m_uri + " is no data class");
  return owner->getText(name);
}

bool File::hasDefinition(const std::string& name) const {
  return m_domain && m_domain->hasDefinition(name);
}

platform::MoviePtr File::movie() const { return m_loader ? m_loader->movie() : nullptr; }

void File::release() {
  const FilePtr self = shared_from_this();
  if (m_loader) {
    m_loader->unloadAndStop();
    detach();
    dropLater(std::move(m_loader));
    m_loader.reset();
  }
  onComplete = nullptr;
  onProgress = nullptr;
  onError = nullptr;
  m_retry.clear();
  m_released = true;
  leaveFlight();
}

const platform::ApplicationDomainPtr& File::globalApplicationDomain() { return sharedDomain(); }

void File::setGlobalApplicationDomain(platform::ApplicationDomainPtr domain) {
  // Files already created keep the domain they copied in the constructor.
  sharedDomain() = std::move(domain);
}

std::size_t File::inFlight() { return flight().size(); }

}  // namespace launcher
