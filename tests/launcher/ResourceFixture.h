#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RunContext.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/storage/FileStorage.h"
#include "support/Frames.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace launcher::testing {

// A manual-clock loop, the two storage roots in a temporary folder and a resource server on
// loopback whose "/mclient/" is the client base address.
class ResourceFixture : public ::testing::Test {
 protected:
  ResourceFixture() : storage(loop, platform::StorageRoots{dir / "package", dir / "storage"}) {
    std::filesystem::create_directories(dir / "package");
    std::filesystem::create_directories(dir / "storage");
    URI::setClientUrl(server.url("/mclient/"));
    NativeOperator::setup(loop, storage);
  }

  // Delivers I/O until done() holds (real time, bounded); the manual clock stays put.
  bool waitFor(const std::function<bool()>& done) {
    return loop.runUntil(done, std::chrono::seconds(10));
  }

  // Moves the manual clock on until the loop has sent that many more frame pulses.
  void advanceFrames(int frames) { support::advanceFrames(loop, frames); }

  static void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  static std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void inPackage(const std::string& path, const std::string& content) {
    writeFile(dir / "package" / path, content);
  }
  void inStorage(const std::string& path, const std::string& content) {
    writeFile(dir / "storage" / path, content);
  }
  std::string stored(const std::string& path) const { return readFile(dir / "storage" / path); }
  void serve(const std::string& path, const std::string& body, int status = 200) {
    server.route("/mclient/" + path, {status, {}, body});
  }
  // Requests that reached the resource server, with "/mclient/" cut off.
  std::vector<std::string> fetched() const {
    std::vector<std::string> out;
    for (const std::string& target : server.requests()) out.push_back(target.substr(9));
    return out;
  }

  support::TempDir dir;
  support::HttpTestServer server;
  platform::Loop loop{platform::Loop::Clock::Manual};
  platform::FileStorage storage;
  // The run's state, which goes before the loop it reads and plays on.
  core::RunContext context;
};

}  // namespace launcher::testing
