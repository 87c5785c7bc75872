#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Turns a relative path from outside into a file path under a root, or refuses it.
//
// The path is used as it stands: a cache-busting query such as "?rnd=123" stays part of the
// file name, so each query names a file of its own. A path is refused when it is empty,
// absolute, holds a backslash, a NUL or a ".." component, or when a symbolic link on the way
// leads outside the root or nowhere. Empty and "." components are skipped. Refusing touches
// nothing on disk; a root that does not exist yet is fine.
class PathResolver {
 public:
  static std::optional<std::filesystem::path> resolve(const std::filesystem::path& root,
                                                      std::string_view relative);
};

}  // namespace platform
