// The game client: parses the command line, runs one session of the client and tears it
// down in reverse.
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "CommandLine.h"
#include "platform/core/LogOutput.h"
#include "platform/system/Memory.h"

namespace {

int usageError(const CommandLineError& error) {
  std::cerr << "vorn: " << error.what() << "\n" << CommandLine::usage();
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Memory::shareOneArena();
  CommandLine line;
  try {
    line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const CommandLineError& error) {
    return usageError(error);
  }
  if (line.help) {
    std::cout << CommandLine::usage();
    return 0;
  }
  platform::LogOutput::setEnabled(line.verbose);
  try {
    ClientSession session(line);
    return session.run();
  } catch (const CommandLineError& error) {
    return usageError(error);
  } catch (const std::runtime_error& error) {
    std::cerr << "vorn: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    // The loop contains what its callbacks raise; what still comes here is a fault of the
    // client, not of its command line.
    std::cerr << "vorn: fault: " << error.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "vorn: fault of unknown type\n";
    return 1;
  }
}
