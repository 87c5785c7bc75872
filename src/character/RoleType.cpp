#include "character/RoleType.h"

#include <cstdlib>
#include <map>

#include "launcher/Config.h"

namespace character {

int RoleType::getRoleId(const std::string& sign) {
  static const std::map<std::string, int> roles{
      {RenLeiNan, 0}, {JingLingNan, 1}, {XiuLuoNan, 2},
      {RenLeiNv, 3},  {JingLingNv, 4},  {XiuLuoNv, 5},
  };
  const auto found = roles.find(sign);
  return found == roles.end() ? -1 : found->second;
}

void RoleType::init() {
  using platform::Xml;
  const auto number = [](pugi::xml_node row, const char* name) {
    return std::atoi(Xml::attribute(row, name).c_str());
  };
  std::map<int, Role> table;
  for (const auto& row : Xml::rows(launcher::Config::requiredSection("Roles"), "Role")) {
    table[number(row, "model")] = {number(row, "index"),        number(row, "model"),
                                   number(row, "type"),         Xml::attribute(row, "name"),
                                   Xml::attribute(row, "sign"), Xml::attribute(row, "profession")};
  }
  roles = std::move(table);
}

}  // namespace character
