#pragma once

#include <map>
#include <string>
#include <vector>

namespace character {

// The character models of the game configuration (section `Roles`, rows `Role`) by model id,
// with their sign, name and profession. Before `init` only the six player signs are known, by
// the role byte that character creation sends.
class RoleType {
 public:
  static constexpr const char* JingLingNan = "JingLingNan";
  static constexpr const char* JingLingNv = "JingLingNv";
  static constexpr const char* RenLeiNan = "RenLeiNan";
  static constexpr const char* RenLeiNv = "RenLeiNv";
  static constexpr const char* XiuLuoNan = "XiuLuoNan";
  static constexpr const char* XiuLuoNv = "XiuLuoNv";
  // Battle role kinds of the monster table.
  static constexpr const char* MT = "MT";
  static constexpr const char* DPS = "DPS";
  static constexpr const char* BOSS = "BOSS";
  static constexpr const char* FaShu = "FaShu";
  // Gender marks.
  static constexpr const char* Nan = "Nan";
  static constexpr const char* Nv = "Nv";

  // A `Role` row. Type 0 marks the player models, type 1 the rows that stand for a profession
  // index.
  struct Role {
    int index = 0;
    int model = 0;
    int type = 0;
    std::string name;
    std::string sign;
    std::string profession;
  };

  // Replaces the built-in sign table by the rows, keyed by model; a later row of the same
  // model replaces an earlier one. Without the section the table is empty.
  static void init();

  // The role byte of a player sign before init (-1 for a sign that is no player's); 0 for
  // every sign once init has run.
  static int getRoleId(const std::string& sign);

  // --- By model id; "" (or the stated default) when no row matches
  static std::string getRoleSign(int modelId);
  // The signs of the ids in order, leaving out ids without a sign.
  static std::vector<std::string> getRoleSigns(const std::vector<int>& modelIds);
  static std::string getRoleName(int modelId);
  static std::string getJobName(int modelId);
  // Nan when the model's sign ends with "Nan", otherwise Nv (also for an unknown model).
  static std::string getRoleGender(int modelId);
  // 1 when the model's sign ends with "Nan", otherwise 2.
  static int getRoleSexByModelId(int modelId);

  // --- By another field of the row
  static std::string getRoleNameByRoleSign(const std::string& sign);
  static std::string getRoleSignByRoleName(const std::string& name);
  // -1 when no row has the sign.
  static int getRoleTypeBySign(const std::string& sign);
  // The profession of the type-1 row of that index.
  static std::string getJobNameByIndex(int index);
  // The model of the type-1 row of that index; 0 when none.
  static int getJobModelIdByIndex(int index);
  // True when the row of the sign has type 0.
  static bool isMainRole(const std::string& sign);
};

}  // namespace character
