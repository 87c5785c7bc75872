/*
 * Updates the cached resource files against the server's lists, then loads the game movie and puts
 * the game document on the stage. Being added to the stage starts a chain in which each step
 * starts the next from its callback: version list, patch lists one at a time, merged resource
 * list, movie bytes, movie loader, document. The chain hands its state on through the collected
 * resources, the patch queue and the patch-failure flag, which a new version check resets.
 * Callbacks that may arrive late test a weak pointer to the alive flag before touching the object.
 * A failed version list or movie load waits for a tap to run again.
 */
#include "launcher/ClientAndroid.h"

#include <charconv>
#include <set>
#include <string_view>

#include "launcher/File.h"
#include "launcher/KuGameEngineExtension.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieLoader.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/storage/FileStorage.h"
#include "platform/system/Application.h"
#include "platform/text/TextField.h"

namespace launcher {

namespace {

// Compared with the loop's timer in handleKeys: HOME at 2000 ms or earlier keeps its default
// action, from 2001 ms on it is suppressed.
constexpr std::int64_t HOME_KEY_GRACE_MS = 2000;

std::int64_t thirdPart(const std::string& version) {
  std::size_t start = 0;
  for (int i = 0; i < 2; ++i) {
    start = version.find('.', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  // With no further dot, find returns npos and the count becomes huge; substr then cuts it to the
  // rest of the text.
  const std::string part = version.substr(start, version.find('.', start) - start);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // The whole part must be a number that fits 64 bits, so "1.2.3b", "1.2." and an overflowing part
  // count as 0.
  return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

// Keeps empty entries, so "a,,b" gives three parts and "a," gives two; mergeResources drops the
// empty ones. Only an empty text gives no parts at all.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// The inverse of split for entries that are not empty and hold no comma, which is what
// mergeResources returns.
std::string join(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) {
    if (!text.empty()) text += ',';
    text += entry;
  }
  return text;
}

// A NUL would cut the text short where the document goes on: a raw one, or a reference
// such as "&#0;" or "&#x00;".
bool holdsNul(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return true;
  for (std::size_t at = text.find("&#"); at != std::string_view::npos;
       at = text.find("&#", at + 2)) {
    std::size_t digit = at + 2;
    if (digit < text.size() && (text[digit] == 'x' || text[digit] == 'X')) ++digit;
    // Skips the zeros after "&#" or "&#x". In "&#00;" the scan stops at ';' after two zeros, so it
    // is a NUL; in "&#10;" it stops at once on '1' and in "&#05;" on '5', so neither is.
    const std::size_t end = text.find_first_not_of('0', digit);
    if (end != digit && end != std::string_view::npos && text[end] == ';') return true;
  }
  return false;
}

}  // namespace

std::string ClientAndroid::APP_FILE_NAME() { return std::string("CliendAnd") + URI::MOVIE_SUFFIX; }

std::string ClientAndroid::LAUNCHER_MOVIE() {
  return std::string("assets/launcher") + URI::MOVIE_SUFFIX;
}

std::shared_ptr<ClientAndroid> ClientAndroid::create(platform::Application& app,
                                                     std::string webServerUri,
                                                     DocumentFactory factory) {
  // The constructor is private, so make_shared could not reach it.
  return std::shared_ptr<ClientAndroid>(
      new ClientAndroid(app, std::move(webServerUri), std::move(factory)));
}

ClientAndroid::ClientAndroid(platform::Application& app, std::string webServerUri,
                             DocumentFactory factory)
    : m_app(app), m_webServerUri(std::move(webServerUri)), m_factory(std::move(factory)) {
  // This lambda and the exit handler hold the application by reference, so it must outlive this
  // object.
  if (!m_factory) m_factory = [&app] { return CliendAnd::create(app); };
  m_exit = [&app] { app.exit(0); };
  // The listener is dropped before initialize runs, so a later removal and re-adding does not
  // start the update a second time.
  m_addedListener.listen(*this, platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
    m_addedListener.clear();
    initialize();
  });
}

ClientAndroid::~ClientAndroid() { *m_alive = false; }

// --- Rules

ClientAndroid::VersionList ClientAndroid::readVersionList(const platform::ByteArray& bytes) {
  VersionList list;
  // Returns with ok still false, just as for a document that does not parse; callers must test ok
  // before using the texts.
  if (holdsNul(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length())))
    return list;
  const platform::Xml xml = platform::Xml::parse(bytes.data(), bytes.length());
  if (!xml) return list;
  list.ok = true;
  list.version = platform::Xml::text(platform::Xml::child(xml.root(), "version"));
  list.resources = platform::Xml::text(platform::Xml::child(xml.root(), "resources"));
  return list;
}

std::optional<std::vector<std::string>> ClientAndroid::collectAllResource(
    const std::string& local, const std::string& remote) {
  const std::int64_t last = thirdPart(local);
  const std::int64_t end = thirdPart(remote);
  std::vector<std::string> names;
  if (end <= last) return names;
  // Counted unsigned: the parts may lie anywhere in 64 bits, their distance still fits.
  const std::uint64_t count =
      static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(last) - 1;
  if (count > static_cast<std::uint64_t>(MAX_PATCH_LISTS)) return std::nullopt;
  for (std::int64_t n = last + 1; n < end; ++n)
    names.push_back("version_" + std::to_string(n) + ".xml");
  return names;
}

// Stored "a,b" and collected "b,,c" give a, b, c: the first appearance decides the place, so
// stored entries keep their order and new ones follow.
std::vector<std::string> ClientAndroid::mergeResources(const std::string& stored,
                                                       const std::string& collected,
                                                       std::vector<std::string>* refused) {
  std::vector<std::string> entries;
  std::set<std::string> seen;
  for (const std::string* text : {&stored, &collected}) {
    for (std::string& entry : split(*text)) {
      // An entry is marked as seen before its path is checked, so a refused path that appears
      // twice is reported once.
      if (entry.empty() || !seen.insert(entry).second) continue;
      // checkPath answers with an empty text for an acceptable path; cacheResource logs its other
      // answers as the reason for the refusal.
      if (!NativeOperator::checkPath(entry).empty()) {
        if (refused != nullptr) refused->push_back(entry);
        continue;
      }
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

// --- Start

void ClientAndroid::initialize() {
  platform::Stage* stage = this->stage();
  stage->setScaleMode(platform::StageScaleMode::NoScale);
  stage->setAlign(platform::StageAlign::TopLeft);
  m_keyListener.listen(*stage, platform::KeyboardEvent::KEY_DOWN,
                       [this](platform::Event& e) { handleKeys(e); });
  m_extension = std::make_unique<KuGameEngineExtension>();
  URI::setClientUrl(m_webServerUri + "mclient/");
  // The progress screen does not exist yet. The text is kept in m_status and shown once the screen
  // has loaded.
  setStatus("正在初始化游戏数据...");
  loadProgressScreen();
  checkVersion();
  m_app.setKeepAwake(true);
}

// Also the retry entry point, so every attempt starts with nothing collected, nothing queued and
// no patch failure recorded.
void ClientAndroid::checkVersion() {
  m_collected.clear();
  m_patchQueue.clear();
  m_patchFailed = false;
  fetch(
      std::string(VERSON_FILE_DIR) + "/version.xml",
      [this](const platform::ByteArray& bytes) { checkAppVersionAndDownLoad(bytes); },
      [this] { updateFailed("version list not fetched"); });
}

// Ends the current attempt. Nothing more is fetched until a tap runs checkVersion again from the
// start; the reason goes only to the log, the player sees the network error.
void ClientAndroid::updateFailed(const std::string& why) {
  Log::error(0, "update failed:", why);
  setStatus(NETWORK_ERROR);
  offerRetry([this] {
    setStatus("正在初始化游戏数据...");
    checkVersion();
  });
}

void ClientAndroid::offerRetry(std::function<void()> again) {
  // Only one retry can be pending: while one is armed, a further request is ignored and the first
  // action stays. Off the stage there is nothing to listen on, so no retry is offered.
  if (!m_retryListener.empty() || stage() == nullptr) return;
  m_retryListener.listen(
      *stage(), platform::MouseEvent::CLICK, [this, again = std::move(again)](platform::Event&) {
        m_retryListener.clear();
        NativeOperator::loop().post([again, alive = std::weak_ptr<bool>(m_alive)] {
          if (!alive.expired()) again();
        });
      });
}

// Exactly one of the two callbacks is meant to follow, in a later turn of the loop. m_loader keeps
// the loader alive meanwhile; its own listeners hold it weakly, since a strong pointer there would
// make the loader own itself.
void ClientAndroid::fetch(const std::string& path,
                          std::function<void(const platform::ByteArray&)> done,
                          std::function<void()> failed) {
  auto loader = std::make_shared<platform::URLLoader>(NativeOperator::loop());
  m_loader = loader;
  std::weak_ptr<bool> alive = m_alive;
  std::weak_ptr<platform::URLLoader> weak = loader;
  // The loader is dropped only after its own event has finished.
  auto finish = [this, alive, weak](std::function<void()> next) {
    // The strong pointer in the posted task keeps the loader alive until the task has run.
    NativeOperator::loop().post([this, alive, held = weak.lock(), next = std::move(next)] {
      if (alive.expired()) return;
      // Released before next(), which may start another fetch and fill m_loader again. The
      // comparison leaves a newer loader alone if one has already taken the place.
      if (m_loader == held) m_loader.reset();
      next();
    });
  };
  loader->addEventListener(platform::Event::COMPLETE, [finish, weak, done](platform::Event&) {
    const auto held = weak.lock();
    // The data is taken from the loader during its event and carried in the task, so done does not
    // depend on the loader.
    finish([done, bytes = held ? held->data() : platform::ByteArray()] { done(bytes); });
  });
  loader->addEventListener(platform::ErrorEvent::IO_ERROR,
                           [finish, failed](platform::Event&) { finish(failed); });
  loader->load(platform::URLRequest(m_webServerUri + path));
}

// The screen is optional: without the movie, or without a "Preloader" in it, m_preloader stays
// null and the update runs on, with setStatus only recording its text.
void ClientAndroid::loadProgressScreen() {
  platform::FileStorage& storage = NativeOperator::storage();
  const auto bytes = storage.readSync(platform::FileStorage::Root::Package, LAUNCHER_MOVIE());
  if (!bytes) {
    Log::warn(0, "launcher movie missing:", LAUNCHER_MOVIE());
    return;
  }
  m_screenLoader = platform::MovieLoader::create(NativeOperator::loop());
  std::weak_ptr<bool> alive = m_alive;
  m_screenLoader->addEventListener(platform::Event::COMPLETE, [this, alive](platform::Event&) {
    // The movie loads alongside the version check, so the game document may already be up; the
    // screen must not be added after it.
    if (alive.expired() || m_document) return;
    m_preloader = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        m_screenLoader->domain()->createInstance("Preloader"));
    if (!m_preloader) return;
    addChildAt(m_preloader, 0);
    if (auto bar = m_preloader->getChildByName("_loadBar")) {
      // Measured before the bar is scaled to 0, because onAppLoaderProgress needs the full width
      // to place the ball.
      m_barWidth = bar->width();
      bar->setScaleX(0);
      if (auto ball = m_preloader->getChildByName("_loadBall")) ball->setX(bar->x());
    }
    // Centres on whole pixels: a 1280 wide screen and an 800 wide preloader give 480 >> 1 = 240.
    m_preloader->setX(static_cast<int>(m_app.screenResolutionX() - m_preloader->width()) >> 1);
    m_preloader->setY(static_cast<int>(m_app.screenResolutionY() - m_preloader->height()) >> 1);
    // Shows the latest status set while the screen was still loading.
    setStatus(m_status);
  });
  m_screenLoader->loadBytes(bytes->bytes(), "launcher", File::globalApplicationDomain());
}

void ClientAndroid::setStatus(const std::string& text) {
  m_status = text;
  if (!m_preloader) return;
  if (auto* info =
          dynamic_cast<platform::TextField*>(m_preloader->getChildByName("_txtInfo").get()))
    info->setText(text);
}

// --- Version check and merge

void ClientAndroid::checkAppVersionAndDownLoad(const platform::ByteArray& bytes) {
  const VersionList list = readVersionList(bytes);
  if (!list.ok) {
    updateFailed("version list is not well-formed XML or holds a NUL");
    return;
  }
  const std::string local = getVersion();
  // Even with nothing new, cacheResource runs with an empty addition, so the paths of the stored
  // list are passed to the cache again at this start.
  if (list.version == local) {
    m_currentVersion = list.version;
    cacheResource("");
    return;
  }
  const auto names = collectAllResource(local, list.version);
  if (!names) {
    updateFailed("version " + list.version + " is too far ahead of " + local);
    return;
  }
  // Held only in memory here; cacheResource decides whether it is written to disk.
  m_currentVersion = list.version;
  m_collected = list.resources;
  m_patchQueue.assign(names->begin(), names->end());
  loadNext();
}

// Takes one name per call and calls itself again from either callback, so the lists arrive in
// ascending order and one at a time. An empty queue is the end of the chain.
void ClientAndroid::loadNext() {
  if (m_patchQueue.empty()) {
    cacheResource(m_collected);
    return;
  }
  const std::string name = m_patchQueue.front();
  m_patchQueue.pop_front();
  fetch(
      std::string(VERSON_FILE_DIR) + "/" + name,
      [this, name](const platform::ByteArray& bytes) {
        const VersionList list = readVersionList(bytes);
        if (list.ok) {
          // May leave empty entries, such as ",b" when nothing was collected before;
          // mergeResources removes them.
          m_collected += "," + list.resources;
        } else {
          Log::error(0, "patch list is not well-formed XML:", name);
          // A bad list does not stop the chain, so resources from the other lists still get
          // cached. The flag only keeps the new version from being recorded.
          m_patchFailed = true;
        }
        loadNext();
      },
      [this, name] {
        Log::warn(0, "patch list failed:", name);
        m_patchFailed = true;
        loadNext();
      });
}

// Reached on both paths, with or without new resources, and leads on to the game movie.
void ClientAndroid::cacheResource(const std::string& collected) {
  platform::FileStorage& storage = NativeOperator::storage();
  const auto stored =
      storage.readSync(platform::FileStorage::Root::Storage, LOCAL_RESOURCE_FILE_NAME);
  const std::string old =
      stored ? std::string(stored->bytes().begin(), stored->bytes().end()) : std::string();
  std::vector<std::string> refused;
  const std::vector<std::string> entries = mergeResources(old, collected, &refused);
  for (const std::string& path : refused) {
    Log::error(0, "resource path refused:", NativeOperator::checkPath(path));
    m_refused.push_back(path);
  }
  for (const std::string& path : entries) NativeOperator::cache(path);
  const std::string text = join(entries);
  storage.remove(LOCAL_RESOURCE_FILE_NAME);
  const bool saved =
      storage.writeSync(LOCAL_RESOURCE_FILE_NAME, platform::ByteArray(text.data(), text.size()));
  if (!saved) Log::error(0, "could not save", LOCAL_RESOURCE_FILE_NAME);
  // The order of the tests matters: setVersion is called only when the list is saved and no patch
  // failed. A version recorded without its list would make the next start skip patches whose paths
  // were never stored.
  if (saved && !m_patchFailed && !setVersion(m_currentVersion))
    Log::error(0, "could not save", LOCAL_VERSION_FILE_NAME);

  if (!NativeOperator::hasNewUpdate(APP_FILE_NAME())) {
    loadApp();
    return;
  }
  if (!m_extension->extContext()) return;
  std::weak_ptr<bool> alive = m_alive;
  m_extension->alert("游戏需要更新，是否更新游戏？", "更新", "退出",
                     [this, alive](const std::string& answer) {
                       if (alive.expired()) return;
                       // Any answer other than the confirming one ends the app.
                       if (answer == GameEngineExtension::EM_ALERT_YSE) {
                         loadApp();
                       } else {
                         m_exit();
                       }
                     });
}

// A missing, empty or truncated file falls back to the application's own version number, which
// then serves as the starting point for the patch lists.
std::string ClientAndroid::getVersion() const {
  const auto bytes = NativeOperator::storage().readSync(platform::FileStorage::Root::Storage,
                                                        LOCAL_VERSION_FILE_NAME);
  if (bytes && bytes->length() > 0) {
    // A copy, because the stored bytes are const here and setting the byte order changes the
    // array. The order must match the one setVersion writes with.
    platform::ByteArray data = *bytes;
    data.setEndian(platform::Endian::Big);
    try {
      return data.readUTF();
    } catch (const platform::EndOfDataError&) {
      Log::error(0, LOCAL_VERSION_FILE_NAME, "is cut short");
    }
  }
  return platform::Application::versionNumber();
}

bool ClientAndroid::setVersion(const std::string& version) {
  platform::FileStorage& storage = NativeOperator::storage();
  storage.remove(LOCAL_VERSION_FILE_NAME);
  platform::ByteArray bytes;
  bytes.setEndian(platform::Endian::Big);
  bytes.writeUTF(version);
  return storage.writeSync(LOCAL_VERSION_FILE_NAME, bytes);
}

// --- The game movie

void ClientAndroid::loadApp() {
  // Also the retry action after a movie failure, so it repeats only this stage and not the version
  // check.
  setStatus("正在加载主应用资源");
  std::weak_ptr<bool> alive = m_alive;
  NativeOperator::getResourceBuffer(
      APP_FILE_NAME(),
      [this, alive](const platform::ByteArray& bytes) {
        if (!alive.expired()) onAppBytes(bytes);
      },
      [this, alive](std::uint64_t loaded, std::uint64_t total) {
        if (!alive.expired()) onAppLoaderProgress(loaded, total);
      },
      [this, alive](const std::string& text) {
        if (!alive.expired()) onAppFailed(text);
      });
}

void ClientAndroid::onAppBytes(const platform::ByteArray& bytes) {
  setStatus("读取主应用资源数据");
  m_appLoader = platform::MovieLoader::create(NativeOperator::loop());
  m_appListeners.clear();
  m_appListeners.listen<platform::ProgressEvent>(
      *m_appLoader, platform::ProgressEvent::PROGRESS,
      [this](platform::ProgressEvent& p) { onAppLoaderProgress(p.bytesLoaded, p.bytesTotal); });
  m_appListeners.listen(*m_appLoader, platform::Event::COMPLETE,
                        [this](platform::Event&) { onAppLoaderComplete(); });
  m_appListeners.listen(*m_appLoader, platform::ErrorEvent::IO_ERROR, [this](platform::Event& e) {
    auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
    // Called before onAppFailed arms the retry, because that retry requests the same file again. A
    // failure reported by getResourceBuffer itself does not come through here.
    NativeOperator::heal(APP_FILE_NAME());
    onAppFailed(error != nullptr ? error->text : "load failed");
  });
  m_appLoader->loadBytes(bytes.bytes(), "CliendAnd", File::globalApplicationDomain());
}

// Serves both stages, fetching the bytes and loading the movie from them, so the bar can run from
// the start twice. An unknown total of 0 shows as 0%.
void ClientAndroid::onAppLoaderProgress(std::uint64_t loaded, std::uint64_t total) {
  const double ratio = total > 0 ? double(loaded) / double(total) : 0.0;
  if (m_preloader) {
    if (auto bar = m_preloader->getChildByName("_loadBar")) {
      bar->setScaleX(ratio);
      if (auto ball = m_preloader->getChildByName("_loadBall"))
        ball->setX(bar->x() + m_barWidth * ratio);
    }
  }
  // The count can start low again in the second stage or on a retry. The test keeps the unsigned
  // difference from wrapping, and the last speed stays on display until the old count is passed.
  if (loaded > m_lastBytes) {
    m_speed = static_cast<std::int32_t>((loaded - m_lastBytes) * 10 / 1024);
    m_lastBytes = loaded;
  }
  setStatus("正在加载主应用资源 " + std::to_string(static_cast<int>(ratio * 100)) + "% " +
            std::to_string(m_speed) + "kb/s ");
}

void ClientAndroid::onAppLoaderComplete() {
  m_appListeners.clear();
  // With the pointer cleared, later setStatus calls only record their text.
  if (m_preloader) {
    removeChild(m_preloader);
    m_preloader.reset();
  }
  m_document = m_factory();
  addChild(m_document);
  m_document->setResourceCached(NativeOperator::ResourceCached());
  // Read back from storage rather than taken from m_currentVersion, so after a failed patch list
  // the document gets the version actually recorded.
  m_document->CurrResVersion = getVersion();
}

void ClientAndroid::onAppFailed(const std::string& text) {
  Log::error(0, "game movie:", text);
  m_appListeners.clear();
  setStatus("主应用资源读取失败，点击重试");
  offerRetry([this] { loadApp(); });
}

// --- Keys

void ClientAndroid::handleKeys(platform::Event& event) {
  auto* key = dynamic_cast<platform::KeyboardEvent*>(&event);
  if (key == nullptr) return;
  if (key->keyCode == platform::Keyboard::ESCAPE) {
    event.preventDefault();
    std::weak_ptr<bool> alive = m_alive;
    // A set question replaces the native alert. It is tested again inside the posted task, since
    // the handler may have been replaced by an empty one in between.
    if (m_quitQuestion) {
      NativeOperator::loop().post([this, alive] {
        if (!alive.expired() && m_quitQuestion) m_quitQuestion();
      });
      return;
    }
    // The key's default action is already suppressed, so without an extension context the press
    // does nothing.
    if (!m_extension->extContext()) return;
    m_extension->alert("您确定要退出游戏吗？", "确定", "取消",
                       [this, alive](const std::string& answer) {
                         if (!alive.expired() && answer == GameEngineExtension::EM_ALERT_YSE)
                           m_exit();
                       });
  } else if (key->keyCode == platform::Keyboard::HOME &&
             NativeOperator::loop().getTimer() > HOME_KEY_GRACE_MS) {
    event.preventDefault();
  }
}

}  // namespace launcher
