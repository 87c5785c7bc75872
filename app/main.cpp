// The game client: parses the command line, runs the loop, exits with its code.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/core/Loop.h"

namespace {

constexpr const char* kUsage =
    "usage: vorn [options]\n"
    "  --headless            run without a window\n"
    "  --quit-after SECONDS  quit after this many seconds\n"
    "  --help                show this text\n";

struct Options {
  bool headless = false;
  double quitAfter = -1;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--quit-after" && i + 1 < argc) {
      options.quitAfter = std::atof(argv[++i]);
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
  if (options.quitAfter >= 0) {
    loop.setTimeout([&loop] { loop.quit(0); }, static_cast<std::int64_t>(options.quitAfter * 1000));
  }
  return loop.run();
}
