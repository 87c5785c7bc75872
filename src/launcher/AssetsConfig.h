#pragma once

#include <string>

#include "platform/formats/Xml.h"

namespace launcher {

// The fixed table of asset names and their movie files: an element `Libs` with one `lib`
// (attributes `name` and `url`) per asset, 121 in all, each file a stem + URI::MOVIE_SUFFIX.
class AssetsConfig {
 public:
  static const platform::Xml& Libs();
  // The file of an asset name ("library.vmv" for "Template"); "" for an unknown name.
  static std::string fileOf(const std::string& name);
};

}  // namespace launcher
