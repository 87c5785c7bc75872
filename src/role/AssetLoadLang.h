#pragma once

#include <string>

namespace role {

// The loading texts that windows show while they fetch their asset movie, and the tip
// while the arena data is asked for.
class AssetLoadLang {
 public:
  static std::string REQUEST_DATA();
  static std::string LOAD_DAN_TIAO();
  static std::string LOAD_DAN_TIAO_CONFIG();
  static std::string LOAD_DAN_TIAO_WAR();
  static std::string LOAD_PET_INFO();
  static std::string LOAD_ROLE_INFO();
  static std::string LOAD_SETTING();
  static std::string LOAD_FAMILY_INCENSE();
  static std::string LOAD_FAMILY_GUARD();
  static std::string LOAD_TOWER();
};

}  // namespace role
