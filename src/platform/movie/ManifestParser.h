#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/movie/MovieManifest.h"

namespace platform {

// Reads and validates manifest.xml. Never throws: a bad document gives an error text
// saying what is wrong and where (symbol class, child name).
//
// Checked: known elements and attributes, numbers and colours, unique class names and
// frame labels, safe relative file names, references between the manifest's own symbols
// (a nested symbol must be a display symbol, a bitmap child a bitmap), no cycle of nested
// symbols, and caps on sizes so that a hostile manifest cannot make absurd objects.
class ManifestParser {
 public:
  static constexpr std::size_t kMaxManifestBytes = 8 * 1024 * 1024;
  static constexpr double kMaxCoordinate = 1e6;
  static constexpr double kMaxExtent = 1e5;  // placed width and height, rectangle sizes
  static constexpr double kMaxScale = 1e3;
  static constexpr std::size_t kMaxFrames = 10000;
  static constexpr std::size_t kMaxNesting = 64;  // levels of children and of nested symbols
  // Display objects one instance of a symbol may expand to, nested symbols included.
  static constexpr std::size_t kMaxInstanceObjects = 100000;

  struct Result {
    std::optional<MovieManifest> manifest;
    std::string error;
  };

  static Result parse(std::string_view xml);

  // True for a relative file name inside the movie: no "..", no leading "/", no "\".
  static bool isSafeFileName(std::string_view name);
};

}  // namespace platform
