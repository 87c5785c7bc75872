#pragma once

#include <filesystem>
#include <string>

namespace moviepack {

// Builds a movie container from a source folder holding manifest.xml and the files it
// names. The manifest is validated first, then every named file must exist; only those
// files are packed. The output is replaced atomically, so a failed pack leaves no file.
class MoviePacker {
 public:
  // Returns an empty text on success, else what went wrong.
  static std::string pack(const std::filesystem::path& source, const std::filesystem::path& output);
};

}  // namespace moviepack
