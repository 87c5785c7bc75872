#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace shell {

// The skills of the shop configuration that a reputation unlocks (section `Shops`, rows
// `ItemReputationTip`).
class ShopType {
 public:
  struct ShopSkill {
    std::string id;
    std::string reputation;
  };

  // The one skill id that never counts.
  static constexpr const char* UnTipSkill = "14010001";

  // Keeps the configuration's first `Shops` section and forgets what was read before.
  static void init();
  // The row of that id, read once; empty texts when there is none.
  static const ShopSkill& getShopSkill(const std::string& id);
  // The skills whose reputation the value reaches, among the rows whose id ends in "1".
  static int getCanBuySkillNumByFame(std::int64_t reputation);

 private:
  static inline pugi::xml_node m_section;
  static inline std::map<std::string, ShopSkill> m_skills;
  // The counted rows' ids, collected on the first count.
  static inline std::optional<std::vector<std::string>> m_tipIds;
};

}  // namespace shell
