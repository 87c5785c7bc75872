// Feeds arbitrary bytes to the movie manifest parser. It must never crash, hang or throw,
// and what it accepts must hold the promises the loader relies on: unique class names,
// safe file names and a root that is one of the manifest's display symbols.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "platform/movie/ManifestParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  const auto result =
      platform::ManifestParser::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.manifest) {
    if (result.error.empty()) std::abort();
    return 0;
  }
  const platform::MovieManifest& manifest = *result.manifest;
  std::set<std::string> classes;
  for (const platform::SymbolSpec& symbol : manifest.symbols)
    if (!classes.insert(symbol.className).second) std::abort();
  for (const std::string& file : manifest.files())
    if (!platform::ManifestParser::isSafeFileName(file)) std::abort();
  if (!manifest.root.empty() && !manifest.find(manifest.root)) std::abort();
  return 0;
}
