#pragma once

#include <map>
#include <string>

namespace character {

// The six playable roles (three races, each male or female) by their sign, and the role
// byte that the server knows each by.
class RoleType {
 public:
  static constexpr const char* JingLingNan = "JingLingNan";
  static constexpr const char* JingLingNv = "JingLingNv";
  static constexpr const char* RenLeiNan = "RenLeiNan";
  static constexpr const char* RenLeiNv = "RenLeiNv";
  static constexpr const char* XiuLuoNan = "XiuLuoNan";
  static constexpr const char* XiuLuoNv = "XiuLuoNv";

  // The role byte of the sign from the built-in table; -1 for a sign that is no role.
  static int getRoleId(const std::string& sign);

  // A `Role` row of the game configuration's section `Roles`.
  struct Role {
    int index = 0;
    int model = 0;
    int type = 0;
    std::string name;
    std::string sign;
    std::string profession;
  };
  // Builds the role table from the game configuration, by the rows' model.
  static void init();
  static inline std::map<int, Role> roles;
};

}  // namespace character
