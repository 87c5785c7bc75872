#pragma once

#include <map>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "InputScript.h"
#include "core/RunContext.h"
#include "launcher/ClientAndroid.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"
#include "platform/core/declarations.h"
#include "platform/display/Stage.h"
#include "platform/movie/declarations.h"
#include "platform/net/declarations.h"
#include "platform/render/Window.h"
#include "platform/storage/FileStorage.h"
#include "platform/system/Application.h"

// One run of the client: the settings and launch parameters of the command line, the storage
// roots, the resource cache, the desktop store-platform bridge, the stage with its window,
// the UI kit, and the installed launcher on the stage. Tests drive it through loop() (a
// manual clock when asked) and the stage's input router; an input script plays through the
// same router, its times counted from the end of construction.
//
// The session owns the run's context, which holds the state of every layer above the runtime;
// it goes before the loop and the stage.
class ClientSession {
 public:
  // Raises std::invalid_argument (a message for the user) when the settings file or the input
  // script cannot be used, std::runtime_error when the UI kit cannot be loaded from the package.
  explicit ClientSession(const CommandLine& line,
                         platform::Loop::Clock clock = platform::Loop::Clock::Real);
  ~ClientSession();
  ClientSession(const ClientSession&) = delete;
  ClientSession& operator=(const ClientSession&) = delete;

  platform::Loop& loop() { return *m_loop; }
  platform::Application& application() { return *m_app; }
  platform::Stage& stage() { return *m_stage; }
  platform::Window& window() { return *m_window; }
  const launcher::ClientAndroidPtr& launcher() const { return m_root; }
  // The resource server's base address, ending in "/".
  const std::string& webServerUri() const { return m_webServerUri; }

  // Runs the loop until something quits it (the app, the window's close, --quit-after,
  // SIGINT or SIGTERM, the input script's quit) and writes the screenshots the command line
  // asks for; returns the exit code, 1 when a screenshot could not be written.
  int run();
  // Shuts the engine down, takes the launcher off the stage, stops the resource cache's reads
  // and unloads the kit; the run's context, then the loop, the stage and the window go in the
  // destructor. Runs once; the destructor calls it.
  void shutdown();

 private:
  void loadKit();
  // With --verbose, logs the first frame drawn in town once (start-up measurements read it).
  void logFirstTownFrame();
  // The input script's shot: NAME.png in the folder of --screenshot's file, else the working
  // folder.
  void saveShot(const std::string& name);
  // Ends the run with 1, the input script's reason on standard error.
  void failInput(const std::string& why);
  // The input script's fetch: a GET of the path on the resource server, failing the run when
  // it is not answered with 2xx. The loader stays in m_fetches until its answer.
  void fetch(const std::string& path);

  std::unique_ptr<core::RunContext> m_context;
  CommandLine m_line;
  std::string m_webServerUri;
  InputScript m_input;
  std::unique_ptr<platform::Loop> m_loop;
  std::unique_ptr<platform::Application> m_app;
  std::unique_ptr<platform::FileStorage> m_storage;
  std::shared_ptr<platform::Stage> m_stage;
  std::unique_ptr<platform::Window> m_window;
  platform::MovieLoaderPtr m_kitLoader;
  launcher::ClientAndroidPtr m_root;
  platform::ListenerScope m_townFrameWatch;
  std::map<platform::URLLoader*, platform::URLLoaderPtr> m_fetches;
  bool m_shutDown = false;
  bool m_shotFailed = false;
};
