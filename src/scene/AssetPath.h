#pragma once

#include <string>
#include <string_view>

namespace scene {

// Asset addresses built from configuration or server text (signs, folder names, picture
// names). Such a part may hold only letters, digits and "_./-", in segments that are neither
// empty nor "." or "..", and the joined address must pass the resource cache's path check.
// A refused part gives the empty address, which the resource cache refuses in turn, so it
// loads as a failure and nothing outside the asset folders is read.
class AssetPath {
 public:
  AssetPath() = delete;

  // folder + part + tail, or "" (logged) when the part is refused. The folder and the tail
  // are the code's own text.
  static std::string join(std::string_view folder, std::string_view part,
                          std::string_view tail = {});
};

}  // namespace scene
