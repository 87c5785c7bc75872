/*
 * Builds one run of the client in the constructor, drives its loop in run() and takes it apart in
 * shutdown(). Construction is strictly ordered: settings and input script are read first, then
 * come loop, storage, stage and window, then the class registrations, the kit, the launcher and
 * the scripted input. The loop is shared by nearly everything here, and the callbacks it runs
 * (timers, signals, fetches, script hooks) end the run by calling quit on it, with 1 for failures.
 * Screenshot failures are gathered in m_shotFailed and turned into the exit code once the loop has
 * returned.
 */
#include "ClientSession.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include <asio/signal_set.hpp>

#include "core/Engine.h"
#include "core/mvc/window/View.h"
#include "game/GameFonts.h"
#include "launcher/Config.h"
#include "launcher/DesktopExtension.h"
#include "launcher/File.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Event.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/LogOutput.h"
#include "platform/core/Timer.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieLoader.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/system/Clipboard.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/SceneClasses.h"
#include "town/map/TownMapView.h"
#include "ui/ImageClass.h"
#include "ui/KitClasses.h"

namespace {

constexpr auto kKitLoadLimit = std::chrono::seconds(30);

// The launch parameters and addresses the command line asks for, over the settings; returns
// the resource server's base address.
std::string applyCommandLine(const CommandLine& line) {
  // The settings file is loaded before anything else here, because the resource address further
  // down falls back to what it sets. The error text becomes a CommandLineError, so the user sees
  // it like any other bad option.
  if (!line.settings.empty()) {
    const std::string error = launcher::Config::loadSettingsFile(line.settings);
    if (!error.empty()) throw CommandLineError(error);
  }
  // Testing the host alone is enough before reading both optionals, since the parser's --server
  // setter fills host and port together.
  if (line.serverHost) {
    launcher::Config::Parameters()["ip"] = *line.serverHost;
    launcher::Config::Parameters()["port"] = std::to_string(*line.serverPort);
    launcher::URI::setDefaultDomain(*line.serverHost);
    launcher::URI::setServerPort(*line.serverPort);
  }
  // These come after --server, so "--param port=9000" replaces the port parameter just set. The
  // values given to launcher::URI are not touched by it. For a repeated name the last value stays.
  for (const auto& [name, value] : line.params) launcher::Config::Parameters()[name] = value;
  std::string resources =
      line.resources.empty() ? launcher::Config::settings().resourceUrl : line.resources;
  // Paths are appended to this address without a separator, so it must end in one slash:
  // "host/res" becomes "host/res/", and "host/res/" stays as it is.
  if (resources.empty() || resources.back() != '/') resources += '/';
  return resources;
}

// The fraction of a millisecond is cut off, not rounded: 0.25 gives 250, and 0.0004 gives 0.
std::int64_t milliseconds(double seconds) { return static_cast<std::int64_t>(seconds * 1000); }

}  // namespace

// The initializers run in the order the header declares the members. The run context comes first
// because applyCommandLine already writes launcher state, and the input script is parsed before
// the loop or window exists, so a bad file ends the run before a window opens. If the constructor
// throws, the destructor does not run, only those of the members built so far.
ClientSession::ClientSession(const CommandLine& line, platform::Loop::Clock clock)
    : m_context(std::make_unique<core::RunContext>()),
      m_line(line),
      m_webServerUri(applyCommandLine(line)),
      m_input(line.input.empty() ? InputScript() : InputScript::load(line.input)) {
  m_loop = std::make_unique<platform::Loop>(clock);
  m_app = std::make_unique<platform::Application>(*m_loop);
  m_app->setScreenResolution(line.width, line.height);
  // Roots from the environment are the defaults; --package and --storage each replace just their
  // own.
  platform::StorageRoots roots = platform::StorageRoots::fromEnvironment();
  if (!line.package.empty()) roots.package = line.package;
  if (!line.storage.empty()) roots.storage = line.storage;
  m_storage = std::make_unique<platform::FileStorage>(*m_loop, roots);

  m_stage = std::make_shared<platform::Stage>(*m_loop, line.width, line.height);
  platform::Window::Options windowOptions;
  windowOptions.mode =
      line.headless ? platform::Window::Mode::Headless : platform::Window::Mode::Desktop;
  m_window = std::make_unique<platform::Window>(*m_loop, *m_stage, windowOptions);
  m_window->open();
  // Copies go to the window's clipboard, the desktop's when it has one. The window outlives
  // every use: the application only reaches it while the session runs.
  m_app->setClipboard(platform::ClipboardPtr(&m_window->clipboard(), [](platform::Clipboard*) {}));

  game::GameFonts::registerAliases();
  // The game's domain holds the kit's control classes and the scenes' background classes
  // before any movie loads into a child of it, so what movies place is built by the game.
  launcher::File::setGlobalApplicationDomain(platform::ApplicationDomain::create("main"));
  ui::KitClasses::registerAll(*launcher::File::globalApplicationDomain());
  scene::SceneClasses::registerAll(*launcher::File::globalApplicationDomain());
  scene::FrameBitmapMovie::registerClasses(*launcher::File::globalApplicationDomain());
  // Needs the storage, to read the kit from the package, and the filled domain, into which the kit
  // is loaded.
  loadKit();

  launcher::NativeOperator::setup(*m_loop, *m_storage);
  launcher::DesktopExtension::install(*m_loop, {line.uid});
  m_root = launcher::ClientAndroid::create(*m_app, m_webServerUri);
  m_root->setQuitQuestion(launcher::DesktopExtension::quitQuestion());
  m_stage->addChild(m_root);
  // The hooks are given by position: shot, quit, fail, fetch. They capture this, so they must not
  // be called once the session is gone.
  m_input.schedule(*m_loop, m_stage,
                   {[this](const std::string& name) { saveShot(name); },
                    [this] { m_loop->quit(0); }, [this](const std::string& why) { failInput(why); },
                    [this](const std::string& path) { fetch(path); }});
  if (platform::LogOutput::enabled()) logFirstTownFrame();
}

// Works in two phases. Until the town is in its map, each frame only looks for it; then the redraw
// count is remembered, and the first frame with a different count is the one logged. With 120
// remembered, a frame still at 120 is passed over and 121 is logged.
void ClientSession::logFirstTownFrame() {
  // After the window's frame, which draws at a lower priority than any ordinary listener.
  constexpr int kAfterDrawing = -2000000;
  auto drawnBefore = std::make_shared<std::optional<std::uint64_t>>();
  m_townFrameWatch.listen(
      m_loop->frameEvents(), platform::Event::ENTER_FRAME,
      [this, drawnBefore](platform::Event&) {
        const std::uint64_t drawn = m_window->renderer().redrawCount();
        if (!*drawnBefore) {
          // Checked first so that this watch does not ask for a View before one exists.
          if (!core::View::hasInstance()) return;
          const auto town = core::View::getInstance().townMap();
          if (town && town->inMap()) *drawnBefore = drawn;
          return;
        }
        if (drawn == **drawnBefore) return;
        platform::LogOutput::write("debug", "first frame drawn in town");
        // The listener is removed from a posted task because clearing it here would destroy the
        // lambda that is still running.
        m_loop->post([this] { m_townFrameWatch.clear(); });
      },
      false, kAfterDrawing);
}

ClientSession::~ClientSession() {
  // Does nothing when the owner has already called shutdown().
  shutdown();
  // The run's state goes while the loop and the stage it may reach still live.
  m_context.reset();
}

// Loads the kit synchronously from the caller's view: it starts the load and turns the loop until
// completion, an error or the time limit. A missing file, a load error and a timeout all end in
// std::runtime_error, the timeout without a detail after the message.
void ClientSession::loadKit() {
  const std::string path = std::string("assets/kit") + launcher::URI::MOVIE_SUFFIX;
  auto bytes = m_storage->readSync(platform::FileStorage::Root::Package, path);
  if (!bytes) throw std::runtime_error("the UI kit " + path + " is missing from the package");
  m_kitLoader = platform::MovieLoader::create(*m_loop);
  std::string error;
  bool done = false;
  // Declared after error and done, which its listeners hold by reference, so it is destroyed
  // before them on every way out.
  platform::ListenerScope waiting;
  waiting.listen(*m_kitLoader, platform::Event::COMPLETE,
                 [&done](platform::Event&) { done = true; });
  waiting.listen<platform::ErrorEvent>(*m_kitLoader, platform::ErrorEvent::IO_ERROR,
                                       [&](platform::ErrorEvent& e) {
                                         error = e.text;
                                         done = true;
                                       });
  m_kitLoader->loadBytes(bytes->bytes(), "kit", launcher::File::globalApplicationDomain());
  m_loop->runUntil([&done] { return done; }, kKitLoadLimit);
  waiting.clear();
  // The movie decides, not the done flag, which an error sets as well and a timeout leaves false.
  if (!m_kitLoader->movie()) {
    throw std::runtime_error("the UI kit could not be loaded" +
                             (error.empty() ? std::string() : ": " + error));
  }
  ui::ImageClass::installKit(m_kitLoader->movie());
}

void ClientSession::failInput(const std::string& why) {
  std::cerr << "vorn: --input " << m_line.input << " " << why << "\n";
  m_loop->quit(1);
}

void ClientSession::fetch(const std::string& path) {
  // The map entry owns the loader while the request is under way. The callbacks capture the raw
  // pointer, because a shared one stored in the loader's own listeners would keep it alive for
  // good.
  auto loader = std::make_shared<platform::URLLoader>(*m_loop);
  platform::URLLoader* const raw = loader.get();
  // A loader goes after its own event, not in it.
  const auto done = [this, raw] { m_loop->post([this, raw] { m_fetches.erase(raw); }); };
  loader->setDataFormat(platform::URLLoaderDataFormat::Text);
  loader->addEventListener(platform::Event::COMPLETE, [path, done](platform::Event&) {
    platform::LogOutput::write("debug", "fetched " + path);
    done();
  });
  loader->addEventListener(platform::ErrorEvent::IO_ERROR, [this, path, done](platform::Event& e) {
    const auto& error = static_cast<platform::ErrorEvent&>(e);
    done();
    failInput("fetch " + path + " failed: " + std::to_string(error.errorID) + " " + error.text);
  });
  m_fetches.emplace(raw, loader);
  // The base address ends in "/" and the script's parser demands a leading "/" in the path, so one
  // of them is dropped: "/a/b.txt" is appended as "a/b.txt".
  loader->load(platform::URLRequest(m_webServerUri + path.substr(1)));
}

void ClientSession::saveShot(const std::string& name) {
  // With --screenshot out/run.png, the shot "menu" goes to out/menu.png. Without --screenshot the
  // parent path is empty and the file is menu.png in the working folder.
  const std::string file =
      (std::filesystem::path(m_line.screenshot).parent_path() / (name + ".png")).string();
  if (m_window->saveScreenshot(file)) return;
  std::cerr << "vorn: could not write " << file << "\n";
  m_shotFailed = true;
}

int ClientSession::run() {
  // Zero is a valid request to quit at once; the default of -1 means no limit.
  if (m_line.quitAfter >= 0) {
    m_loop->setTimeout([this] { m_loop->quit(0); }, milliseconds(m_line.quitAfter));
  }
  std::unique_ptr<platform::Timer> shots;
  int shot = 0;
  if (m_line.screenshotEvery > 0) {
    shots = std::make_unique<platform::Timer>(*m_loop, milliseconds(m_line.screenshotEvery));
    // The lambda refers to the local counter, so the timer must not outlive this call; the
    // unique_ptr ends it on return. The counter is raised before use, which makes the first file
    // number 0001.
    shots->addEventListener(platform::Timer::TIMER, [&](platform::Event&) {
      const std::string file = CommandLine::numbered(m_line.screenshot, ++shot);
      if (!m_window->saveScreenshot(file)) std::cerr << "vorn: could not write " << file << "\n";
    });
    shots->start();
  }
  // An interrupt or a termination request ends the run as a quit does: the last screenshot
  // is written and the session is torn down in order.
  asio::signal_set stops(m_loop->io(), SIGINT, SIGTERM);
  stops.async_wait([this](const std::error_code& error, int) {
    // Cancelling the wait below completes it with an error, and that must not count as a request
    // to quit.
    if (!error) m_loop->quit(0);
  });
  int code = m_loop->run();
  stops.cancel();
  // Taken after the loop has stopped but before shutdown(), while the launcher is still on the
  // stage.
  if (!m_line.screenshot.empty() && !m_window->saveScreenshot(m_line.screenshot)) {
    std::cerr << "vorn: could not write " << m_line.screenshot << "\n";
    m_shotFailed = true;
  }
  // A failed screenshot only changes a successful exit; a code the loop was quit with is kept.
  return code == 0 && m_shotFailed ? 1 : code;
}

void ClientSession::shutdown() {
  if (m_shutDown) return;
  m_shutDown = true;
  // The engine started last (from the game document), so it goes first.
  core::Engine::shutdown();
  m_stage->removeChild(m_root);
  m_root.reset();
  launcher::NativeOperator::shutdown();
  // Drops requests still unanswered, whose listeners point back at this session.
  m_fetches.clear();
  // The installed movie is withdrawn before its loader is unloaded, so ImageClass is not left with
  // a kit that is gone.
  ui::ImageClass::installKit(nullptr);
  m_kitLoader->unload();
  m_kitLoader.reset();
}
