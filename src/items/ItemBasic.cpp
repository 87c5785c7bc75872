/*
 * Turns an item's configuration record into the texts and numbers a tooltip shows. getBasic looks
 * in a cache held by the current run context and calls build on a miss; callers then read the
 * fields or ask for finished lines. Attribute lines come from two parallel lists filled by build.
 * Health, attack and defense are worked out from the stored base at each call, because the
 * strengthen level is not part of the cached record.
 */
#include "items/ItemBasic.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "character/RoleType.h"
#include "core/RunContext.h"
#include "crafting/UpgradeType.h"
#include "formation/DeployType.h"
#include "items/ItemBase.h"
#include "items/ItemBasicLang.h"
#include "items/ItemInfoLang.h"
#include "items/ItemType.h"
#include "launcher/URI.h"

namespace items {

namespace {

constexpr const char* NULL_FLAG = "-1";
constexpr int kFixedPointScale = 100000;

struct ItemBasicState {
  // getBasic hands out references into this map. Inserting into a std::map leaves its elements in
  // place, so earlier references stay valid as it grows.
  std::map<std::string, ItemBasic, std::less<>> cache;
};

ItemBasicState& state() { return core::RunContext::current().get<ItemBasicState>(); }

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

int strengthened(int base, int level) {
  // A zero base skips the strengthen table. Otherwise base 250 at 15 percent gives 250 + 3750 /
  // 100 = 287; dividing before multiplying would lose most of the bonus.
  if (base == 0) return 0;
  const int percent = ItemType::intField(crafting::UpgradeType::getStrengthen(level), "strengthen");
  return base + base * percent / 100;
}

std::string line(int base, const std::string& label, int value) {
  return base <= 0 ? std::string() : "\n" + label + std::to_string(value);
}

ItemBasic build(int id, int level) {
  const ItemType::Record& record = ItemType::getItemInfoById(id, level);
  const auto text = [&](const char* field) { return ItemType::field(record, field); };
  ItemBasic basic;
  basic.item_id = id;
  basic.type_id = ItemType::getItemType(id);
  basic.name = text("name");
  basic.color = static_cast<std::uint32_t>(std::strtoul(text("color").c_str(), nullptr, 16));
  basic.userLv = std::max(1, ItemType::intField(record, "levelUser"));
  basic.jobId = text("professionNeed");
  basic.isEquip = basic.type_id == ItemBase::EQUIP_ITEM;
  basic.isCommon = basic.type_id == ItemBase::COMMON_ITEM;
  basic.isMingHun = basic.type_id == ItemBase::MINGHUN_ITEM;
  basic.isLingShi = basic.type_id == ItemBase::LINGSHI_ITEM;
  basic.isDiaoWen = basic.type_id == ItemBase::GLYPH_ITEM;
  basic.isQuest = basic.type_id == ItemBase::TASK_ITEM;
  // Soul items use the icon field as it stands; for other classes the goods URL and the extension
  // are put around it.
  basic.imgUrl =
      basic.isMingHun ? text("icon") : launcher::URI::goodsIconUrl() + text("icon") + ".jpg";
  basic.typeName = ItemBasicLang::equipPointName(ItemType::intField(record, "equippoint"));
  basic.price = text("price");
  basic.salePrice = text("saleprice");
  basic.strength = text("strengthenLevel");
  basic.des = text("caption");
  // The flag stands for a missing caption: desList then stays empty, while des itself keeps the
  // flag text.
  if (basic.des != NULL_FLAG) basic.desList.push_back(basic.des);
  basic.jobTip = ItemBasicLang::NotLimited();
  // Job "-1" keeps the unrestricted text set above and leaves jobArr at zeros.
  if (basic.isEquip && basic.jobId != "-1") {
    const int job = std::atoi(basic.jobId.c_str());
    basic.jobTip = character::RoleType::getJobNameByIndex(job);
    const int model = character::RoleType::getJobModelIdByIndex(job);
    // Model ids count from 1 and the array from 0, so model 3 sets jobArr[2]; a model outside 1 to
    // 6 sets no mark.
    if (model >= 1 && model <= static_cast<int>(basic.jobArr.size())) {
      basic.jobArr[static_cast<std::size_t>(model - 1)] = 1;
    }
  }
  if (basic.isEquip || basic.isCommon) {
    basic.require = text("levelUser");
  } else if (basic.isLingShi) {
    basic.require = text("levelPet");
  } else {
    basic.require = text("level");
  }
  if (basic.isMingHun || basic.isLingShi) {
    basic.attrIds = formation::DeployType::commaList(text("attrid"));
    basic.attrValues =
        formation::DeployType::commaList(text(basic.isMingHun ? "attrValue" : "attrvalue"));
  }
  // The tip names the glyph one id lower: 5013 shows the name of 5012, while 5011 ends in 1 and
  // gets none.
  if (basic.isDiaoWen && id % 10 != 1) basic.diaowenTip = ItemType::getName(id - 1);
  if (basic.isMingHun) basic.mingPaiExpLimit = text("needHunLi");
  basic.hp = ItemType::intField(record, "hp");
  basic.attack = ItemType::intField(record, "attack");
  basic.defense = ItemType::intField(record, "defense");
  return basic;
}

}  // namespace

const ItemBasic& ItemBasic::getBasic(int id, int level) {
  auto& cache = state().cache;
  const std::string key = std::to_string(id) + std::to_string(level);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  return cache.emplace(key, build(id, level)).first->second;
}

const ItemBasic& ItemBasic::empty() {
  static const ItemBasic none;
  return none;
}

std::string ItemBasic::getImgUrl(int flag) const {
  if (item_id == 0) return {};
  if (flag == 0) return imgUrl;
  return launcher::URI::goodsIconUrl() + std::to_string(item_id) + "_g.jpg";
}

std::string ItemBasic::getExp() const {
  return ItemInfoLang::MingPaiExp() + mingPaiExpLimit + "\n";
}

std::string ItemBasic::getMingHunAttr() const { return attrLines(); }

std::string ItemBasic::getLingShiAttr() const { return attrLines(); }

std::string ItemBasic::attrLines() const {
  std::string lines;
  // A list holding one empty text counts as having no attributes, just like an empty list.
  if (attrIds.empty() || (attrIds.size() == 1 && attrIds.front().empty())) return lines;
  for (std::size_t i = 0; i < attrIds.size(); ++i) {
    const std::string& id = attrIds[i];
    const std::string label = formation::DeployType::getAttrLabel(std::atoi(id.c_str()));
    // The lists are paired by index; an id without a value counts as 0 and gets the no-bonus text.
    long long value = i < attrValues.size() ? std::atoll(attrValues[i].c_str()) : 0;
    // Scaled values lose their fraction before the test below: 250000 becomes 2, and 90000 becomes
    // 0 and shows no bonus.
    if (listed(formation::DeployType::AttrData_Modify_List, id)) value /= kFixedPointScale;
    if (value <= 0) {
      lines += "无属性加成";
    } else if (listed(formation::DeployType::AttrData_Percen_List, id)) {
      lines += label + "+" + std::to_string(value) + "%<br/>";
    } else {
      lines += label + "+" + std::to_string(value) + "<br/>";
    }
  }
  return lines;
}

// The level here is the strengthen level, unrelated to the level the record was built for.
int ItemBasic::getHealthValue(int level) const { return strengthened(hp, level); }

int ItemBasic::getPAttackValue(int level) const { return strengthened(attack, level); }

int ItemBasic::getPDefenseValue(int level) const { return strengthened(defense, level); }

std::string ItemBasic::getHealth(int level) const {
  return line(hp, ItemBasicLang::AddLifeLimited(), getHealthValue(level));
}

std::string ItemBasic::getPAttack(int level) const {
  return line(attack, ItemBasicLang::AddNormalAttack(), getPAttackValue(level));
}

std::string ItemBasic::getPDefense(int level) const {
  return line(defense, ItemBasicLang::AddCommonDefense(), getPDefenseValue(level));
}

}  // namespace items
