#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the user wrote on the command line (or in a file it names) cannot be taken; main
// answers it with the usage text.
struct CommandLineError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// The client executable's command line. parse() raises CommandLineError with a message for
// the user on anything it cannot take.
struct CommandLine {
  bool help = false;
  bool headless = false;
  bool verbose = false;
  int width = 800;
  int height = 480;
  double quitAfter = -1;
  double screenshotEvery = -1;
  std::string screenshot;
  std::optional<std::string> serverHost;
  std::optional<int> serverPort;
  std::string resources;
  std::string uid;
  std::vector<std::pair<std::string, std::string>> params;
  std::string package;
  std::string storage;
  std::string settings;
  std::string input;

  static CommandLine parse(const std::vector<std::string>& args);
  static const char* usage();
  // "shot.png" with n = 3 gives "shot-0003.png".
  static std::string numbered(const std::string& file, int n);
};
