// The game client: parses the command line, sets up the settings, storage and the desktop
// store-platform bridge, puts the installed launcher on the stage, runs the loop and tears
// down in reverse.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "core/Engine.h"
#include "launcher/ClientAndroid.h"
#include "launcher/Config.h"
#include "launcher/DesktopExtension.h"
#include "launcher/ExtensionContext.h"
#include "launcher/LogOutput.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "platform/storage/FileStorage.h"
#include "platform/system/Application.h"

namespace {

// The launch parameters and addresses the command line asks for, over the settings.
std::string applyCommandLine(const CommandLine& line) {
  if (!line.settings.empty()) {
    const std::string error = launcher::Config::loadSettingsFile(line.settings);
    if (!error.empty()) throw std::invalid_argument(error);
  }
  if (line.serverHost) {
    launcher::Config::Parameters["ip"] = *line.serverHost;
    launcher::Config::Parameters["port"] = std::to_string(*line.serverPort);
    launcher::URI::setDefaultDomain(*line.serverHost);
    launcher::URI::setServerPort(*line.serverPort);
  }
  for (const auto& [name, value] : line.params) launcher::Config::Parameters[name] = value;
  std::string resources =
      line.resources.empty() ? launcher::Config::settings().resourceUrl : line.resources;
  if (resources.empty() || resources.back() != '/') resources += '/';
  return resources;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  std::string webServerUri;
  try {
    line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
      std::cout << CommandLine::usage();
      return 0;
    }
    launcher::LogOutput::setEnabled(line.verbose);
    webServerUri = applyCommandLine(line);
  } catch (const std::invalid_argument& error) {
    std::cerr << "vorn: " << error.what() << "\n" << CommandLine::usage();
    return 2;
  }

  platform::Loop loop;
  platform::Application app(loop);
  app.setScreenResolution(line.width, line.height);
  platform::StorageRoots roots = platform::StorageRoots::fromEnvironment();
  if (!line.package.empty()) roots.package = line.package;
  if (!line.storage.empty()) roots.storage = line.storage;
  platform::FileStorage storage(loop, roots);
  launcher::NativeOperator::setup(loop, storage);
  launcher::DesktopExtension::install(loop, {line.uid});

  auto stage = std::make_shared<platform::Stage>(loop, line.width, line.height);
  platform::Window::Options windowOptions;
  windowOptions.mode =
      line.headless ? platform::Window::Mode::Headless : platform::Window::Mode::Desktop;
  platform::Window window(loop, *stage, windowOptions);
  window.open();
  auto root = launcher::ClientAndroid::create(app, webServerUri);
  stage->addChild(root);

  if (line.quitAfter >= 0) {
    loop.setTimeout([&loop] { loop.quit(0); }, static_cast<std::int64_t>(line.quitAfter * 1000));
  }
  std::unique_ptr<platform::Timer> shots;
  int shot = 0;
  if (line.screenshotEvery > 0) {
    shots = std::make_unique<platform::Timer>(
        loop, static_cast<std::int64_t>(line.screenshotEvery * 1000));
    shots->addEventListener(platform::Timer::TIMER, [&](platform::Event&) {
      const std::string file = CommandLine::numbered(line.screenshot, ++shot);
      if (!window.saveScreenshot(file)) std::cerr << "vorn: could not write " << file << "\n";
    });
    shots->start();
  }
  int code = loop.run();
  if (!line.screenshot.empty() && !window.saveScreenshot(line.screenshot)) {
    std::cerr << "vorn: could not write " << line.screenshot << "\n";
    if (code == 0) code = 1;
  }

  shots.reset();
  stage->removeChild(root);
  root.reset();
  launcher::NativeOperator::shutdown();
  launcher::ExtensionContext::uninstallAll();
  if (core::Engine::stage() != nullptr) {
    // The engine's roots are static and keep the stage and the loop for the whole run; the
    // process ends here rather than run their destructors after those are gone.
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(code);
  }
  return code;
}
