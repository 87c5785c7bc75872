/*
 * Runs the development server as a process: arguments become options, a server is built from them
 * and a wall clock, its two ports are printed, and run() takes over. The exit code is 2 for
 * refused arguments, 1 for a failure while building or running the server, and 0 otherwise.
 */
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <asio/signal_set.hpp>

#include "devserver/DevServer.h"
#include "devserver/Options.h"
#include "platform/core/WallClock.h"

int main(int argc, char** argv) {
  devserver::Options options;
  try {
    options = devserver::Options::parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "vorn-devserver: " << error.what() << "\n\n" << devserver::Options::usage();
    return 2;
  }
  if (options.help) {
    std::cout << devserver::Options::usage();
    return 0;
  }
  try {
    const platform::WallClock clock;
    devserver::DevServer server(options, clock);
    asio::signal_set signals(server.io(), SIGINT, SIGTERM);
    // A cancelled wait also calls the handler, with an error set, so only a real signal stops the
    // server.
    signals.async_wait([&server](std::error_code error, int) {
      if (!error) server.stop();
    });
    // The flush lets a reader on a pipe see the ports before run() blocks.
    std::cout << "http=" << server.httpPort() << " game=" << server.gamePort() << std::endl;
    server.run();
  } catch (const std::exception& error) {
    std::cerr << "vorn-devserver: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
