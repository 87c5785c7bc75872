#pragma once

#include <string>

namespace role {

// The loading texts that windows show while they fetch their asset movie.
class AssetLoadLang {
 public:
  static std::string LOAD_SETTING();
};

}  // namespace role
