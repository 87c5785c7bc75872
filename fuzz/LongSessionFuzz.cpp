// Every input into one client for the whole fuzzing run: one data root with every table's
// handlers, over the development configuration, reads each input's frames and lets a second
// of its clock pass, so whatever a frame leaves behind adds up from input to input. The heap
// the client gains across all inputs may not pass a fixed budget: no run of replies grows
// memory without bound (a lookup of ids that the configuration lacks stores nothing).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sanitizer/allocator_interface.h>
#include <string>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "launcher/NativeOperator.h"
#include "launcher/ServerType.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "platform/storage/FileStorage.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
// Far above what the models' caps let a session hold, far below what a per-id store reaches
// over a fuzzing run.
constexpr std::int64_t kBudget = std::int64_t{48} << 20;

std::string readFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Client {
  platform::Loop loop{platform::Loop::Clock::Manual};
  std::filesystem::path root = std::filesystem::temp_directory_path();
  platform::FileStorage storage{loop, {root, root}};
  core::RunContext run;
  core::Data data{loop};

  Client() {
    launcher::NativeOperator::setup(loop, storage);
    launcher::ServerType::formatConfig(platform::Xml::parse(readFile(VORN_DEV_CONFIG)));
    data.registerTables();
    loop.advance(1000);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size > kMaxInput) return 0;
  // Made once and never destroyed: the client lives as long as the fuzzing run.
  static Client& client = *new Client;
  static std::int64_t gained = 0;
  const auto before = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
  {
    platform::ByteArray input(bytes, size);
    input.setEndian(platform::Endian::Little);
    client.data.readFrames(input);
    client.loop.advance(1000);
  }
  gained += static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes()) - before;
  if (gained > kBudget) {
    std::fprintf(stderr, "the client gained %lld bytes over the run\n",
                 static_cast<long long>(gained));
    std::abort();
  }
  return 0;
}
