// An arbitrary config.xml through every configuration reader, in start-up order, each input
// in a fresh run. A document that does not parse is refused; a missing section raises the
// readers' runtime error; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "core/RunContext.h"
#include "launcher/NativeOperator.h"
#include "launcher/ServerType.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "platform/storage/FileStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  static const std::filesystem::path root = std::filesystem::temp_directory_path();
  static platform::FileStorage storage(loop, {root, root});
  platform::Xml document = platform::Xml::parse(data, size);
  if (!document) return 0;
  core::RunContext run;
  launcher::NativeOperator::setup(loop, storage);
  try {
    launcher::ServerType::formatConfig(std::move(document));
    loop.advance(1000);
  } catch (const std::runtime_error&) {
  }
  launcher::NativeOperator::shutdown();
  return 0;
}
