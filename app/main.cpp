// The game client: parses the command line, runs one session of the client and tears it
// down in reverse.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "CommandLine.h"
#include "platform/core/LogOutput.h"

int main(int argc, char** argv) {
  CommandLine line;
  try {
    line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "vorn: " << error.what() << "\n" << CommandLine::usage();
    return 2;
  }
  if (line.help) {
    std::cout << CommandLine::usage();
    return 0;
  }
  platform::LogOutput::setEnabled(line.verbose);
  try {
    ClientSession session(line);
    return session.run();
  } catch (const std::invalid_argument& error) {
    std::cerr << "vorn: " << error.what() << "\n" << CommandLine::usage();
    return 2;
  } catch (const std::runtime_error& error) {
    std::cerr << "vorn: " << error.what() << "\n";
    return 1;
  }
}
