// The game client: parses the command line, builds the stage and its window, runs the loop,
// and tears down in reverse.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"

namespace {

constexpr const char* kUsage =
    "usage: vorn [options]\n"
    "  --headless                 run without a window\n"
    "  --size WxH                 stage size in pixels (default 800x480)\n"
    "  --quit-after SECONDS       quit after this many seconds\n"
    "  --screenshot FILE          write the last frame as PNG when quitting\n"
    "  --help                     show this text\n";

struct Options {
  bool headless = false;
  int width = 800;
  int height = 480;
  double quitAfter = -1;
  std::string screenshot;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--size" && hasValue) {
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 ||
          options.width <= 0 || options.height <= 0) {
        std::cerr << "vorn: --size wants WIDTHxHEIGHT\n";
        return false;
      }
    } else if (arg == "--quit-after" && hasValue) {
      options.quitAfter = std::atof(argv[++i]);
    } else if (arg == "--screenshot" && hasValue) {
      options.screenshot = argv[++i];
    } else {
      std::cerr << "vorn: unknown option " << arg << "\n" << kUsage;
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;

  platform::Loop loop;
  auto stage = std::make_shared<platform::Stage>(loop, options.width, options.height);
  platform::Window::Options windowOptions;
  windowOptions.mode =
      options.headless ? platform::Window::Mode::Headless : platform::Window::Mode::Desktop;
  platform::Window window(loop, *stage, windowOptions);
  window.open();

  if (options.quitAfter >= 0) {
    loop.setTimeout([&loop] { loop.quit(0); },
                    static_cast<std::int64_t>(options.quitAfter * 1000));
  }
  const int code = loop.run();
  if (!options.screenshot.empty() && !window.saveScreenshot(options.screenshot)) {
    std::cerr << "vorn: could not write " << options.screenshot << "\n";
    return code == 0 ? 1 : code;
  }
  return code;
}
