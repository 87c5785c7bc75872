/*
 * Turns an item id, or a held item, into coloured tooltip texts and hands them to a reusable
 * tooltip sprite. Each parse method clears the old texts, sets its own inputs and ends in prepare,
 * which looks up the display record, fills the title, descriptions, attributes and last line, and
 * refreshes the sprite if one exists. The requirement and sell lines are built later, when rows is
 * called, so they follow the own character's facts at that moment. Those facts belong to the run
 * and are shared by its builders.
 */
#include "items/ItemInfo.h"

#include "core/RunContext.h"
#include "core/mvc/registry/Controller.h"
#include "core/utils/HtmlText.h"
#include "core/utils/Lang.h"
#include "formation/DeployController.h"
#include "items/ItemBasicLang.h"
#include "items/ItemEquip.h"
#include "items/ItemGlyph.h"
#include "items/ItemInfoLang.h"
#include "items/ItemMingHun.h"
#include "items/ItemTip.h"
#include "items/ItemType.h"

namespace items {

namespace {

constexpr std::uint32_t kNormal = 0xEEEEEE;
constexpr std::uint32_t kUnmet = 0xFF0000;
constexpr std::uint32_t kAttributes = 0xEB6100;
constexpr std::uint32_t kQuest = 0xD6CE36;
constexpr std::uint32_t kMetCondition = 0xFFF200;

struct Facts {
  int roleLv = 0;
  int playerlv = 0;
  int roleJobId = 0;
  int playerFram = 0;
};

Facts& facts() { return core::RunContext::current().get<Facts>(); }

std::string small(const std::string& text, std::uint32_t color) {
  return core::HtmlText::format(text, 12, color);
}

std::string metOrNot(const std::string& text, bool met) {
  return small(text, met ? kNormal : kUnmet);
}

// Text that is empty or does not start with a number gives 0, which requirementBlock takes as no
// requirement unless the item is equipment.
int number(const std::string& text) { return std::atoi(text.c_str()); }

bool skillLearned(int skillId) {
  return core::Controller::getInstance().deployCtrl()->hasSkillLearned(skillId);
}

}  // namespace

int& ItemInfo::roleLv() { return facts().roleLv; }
int& ItemInfo::playerlv() { return facts().playerlv; }
int& ItemInfo::roleJobId() { return facts().roleJobId; }
int& ItemInfo::playerFram() { return facts().playerFram; }

ItemInfo::ItemInfo() : basic(ItemBasic::empty()) {}
ItemInfo::~ItemInfo() = default;

void ItemInfo::begin() {
  itemId = 0;
  nameTip.clear();
  addTip.clear();
  lastTip.clear();
  desList.clear();
  basic = ItemBasic::empty();
  upgradeLevel = 0;
}

void ItemInfo::parsePack(int id, int, int starLevel) {
  begin();
  itemId = id;
  showType = SHOW_PACK;
  upgradeLevel = starLevel;
  prepare(1);
}

void ItemInfo::parseSee(int id, int level) {
  begin();
  itemId = id;
  showType = SHOW_SEE;
  prepare(level);
}

void ItemInfo::parseMingHun(int id, int level) {
  begin();
  itemId = id;
  showType = SHOW_MINGHUN;
  mingHunLevel = level;
  prepare(level);
}

void ItemInfo::parseDiaoWen(int id, bool learned, std::optional<Conditions> conditions) {
  begin();
  itemId = id;
  showType = SHOW_GLYPH;
  hasLearn = learned;
  buyCondition = std::move(conditions);
  prepare(1);
}

void ItemInfo::parseItem(const ItemBase& item, bool withConditions) {
  const int tableId = item.tableId();
  // The casts below rely on each class passing its own type to the ItemBase constructor.
  switch (item.classType()) {
    case ItemBase::EQUIP_ITEM:
      parsePack(tableId, 1, static_cast<const ItemEquip&>(item)._startLevel);
      break;
    case ItemBase::MINGHUN_ITEM:
      parseMingHun(tableId, static_cast<const ItemMingHun&>(item).level());
      break;
    case ItemBase::GLYPH_ITEM:
      parseDiaoWen(
          tableId, static_cast<const ItemGlyph&>(item).hasLearn(),
          withConditions ? std::optional<Conditions>(item.shopBuyConditionArr) : std::nullopt);
      break;
    default:
      // The -1 ends up as the strength text "-1", which is below the 1 star that the sprite needs
      // to show a star row.
      parsePack(tableId, 1, -1);
  }
}

void ItemInfo::prepare(int titleLevel) {
  // Resetting before the id check leaves the sprite without a title when the id is 0, and an
  // untitled sprite is not laid out when it is added to the stage.
  if (m_tip) m_tip->reset();
  if (itemId == 0) return;
  // The title can come from another level than the rest: for an item that is not a soul, parseSee
  // at level 3 asks for the title at level 3 and for everything else at level 1.
  const ItemBasic& title = ItemBasic::getBasic(itemId, titleLevel);
  nameTip = core::HtmlText::format(title.name, 16, title.color, "", true);
  const bool soul = ItemBase::getItemClass(itemId) == ItemBase::MINGHUN_ITEM;
  basic = ItemBasic::getBasic(itemId, soul ? mingHunLevel : 1);
  // The member is this builder's own copy, so writing the star level here leaves the record that
  // getBasic returned unchanged.
  basic.strength = std::to_string(upgradeLevel);
  for (const auto& des : basic.desList) desList.push_back(small(des, kNormal));
  addTip = attributeBlock();
  const int itemClass = ItemBase::getItemClass(itemId);
  // The preview test comes first, so a previewed quest item gets no quest mark and a previewed
  // glyph no learned line. A learned glyph in turn hides its buy conditions.
  if (showType == SHOW_SEE) {
    lastTip.clear();
  } else if (itemClass == ItemBase::TASK_ITEM) {
    const std::string mark = small(ItemInfoLang::ItemQuest(), kQuest);
    if (desList.empty()) {
      desList.push_back(mark);
    } else {
      // Joining the mark to the last description keeps both in one row, so the sprite draws no
      // separator between them.
      desList.back() += "\n" + mark;
    }
  } else if (itemClass == ItemBase::GLYPH_ITEM && hasLearn) {
    lastTip = small(ItemInfoLang::HasLearn(), kUnmet);
  } else if (itemClass == ItemBase::GLYPH_ITEM && buyCondition) {
    lastTip = glyphConditions();
  }
  if (m_tip) {
    m_tip->basic = basic;
    m_tip->updateTip(nameTip, rows(basic.isEquip));
  }
}

std::string ItemInfo::attributeBlock() const {
  if (basic.isEquip) {
    return small(core::Lang::sprintf(ItemInfoLang::EquipType(), basic.typeName) +
                     basic.getPAttack(upgradeLevel) + basic.getPDefense(upgradeLevel) +
                     basic.getHealth(upgradeLevel),
                 kAttributes);
  }
  if (basic.isMingHun) {
    // The quality is read from the row of the current soul level, so the experience text can
    // disappear when the level changes.
    const int quality =
        ItemType::intField(ItemType::getItemInfoById(itemId, mingHunLevel), "quality");
    const std::string exp = quality != MAX_TOP_LEVEL ? basic.getExp() : std::string();
    return exp + small(basic.getMingHunAttr(), kAttributes);
  }
  if (basic.isLingShi) return small(basic.getLingShiAttr(), kAttributes);
  return "";
}

// Needs buyCondition to hold a value, which prepare checks before calling. Conditions with other
// labels add no line. A level condition of 30 is shown as unmet for a player of level 29 and as
// met from 30 on.
std::string ItemInfo::glyphConditions() const {
  std::string text = ItemInfoLang::BuyCondition() + "<br/>";
  for (const auto& condition : *buyCondition) {
    if (condition.label == ItemBase::BuyCondition_level) {
      text += small(core::Lang::sprintf(ItemInfoLang::LevelLimit(), condition.data),
                    condition.data > playerlv() ? kUnmet : kMetCondition) +
              "<br/>";
    } else if (condition.label == ItemBase::BuyCondition_reputation) {
      text += small(core::Lang::sprintf(ItemInfoLang::FramLimit(), condition.data),
                    condition.data > playerFram() ? kUnmet : kMetCondition) +
              "<br/>";
    }
  }
  return text;
}

std::string ItemInfo::requirementBlock() const {
  const int required = number(basic.require);
  const int itemClass = ItemBase::getItemClass(itemId);
  std::vector<std::string> lines;
  if (basic.isEquip) {
    // While the role level is 0 the whole block is left out, instead of marking the level line as
    // unmet.
    if (roleLv() == 0) return "";
    lines.push_back(small(ItemInfoLang::EquipReq(), kNormal));
    lines.push_back(
        metOrNot(core::Lang::sprintf(ItemInfoLang::EquipRoleLV(), required), roleLv() >= required));
    const int job = roleJobId();
    // Jobs count from 1 and the flags from 0, so job 3 reads entry 2. The range test keeps job 0,
    // or a job past the list, from reading outside it.
    const bool jobMet = basic.jobTip == ItemBasicLang::NotLimited() ||
                        (job >= 1 && job <= static_cast<int>(basic.jobArr.size()) &&
                         basic.jobArr[static_cast<std::size_t>(job - 1)] != 0);
    lines.push_back(metOrNot(core::Lang::sprintf(ItemInfoLang::EquipJob(), basic.jobTip), jobMet));
  } else if (required <= 0) {
    return "";
  } else if (itemClass == ItemBase::GLYPH_ITEM) {
    lines.push_back(
        metOrNot(core::Lang::sprintf(ItemInfoLang::EquipRoleLV(), required), roleLv() >= required));
    // A glyph whose id ends in 1 has no predecessor. Id 5022 asks for the skill of 5021, while
    // 5021 itself asks for none.
    if (itemId % 10 != 1) {
      const auto& previous = ItemType::getItemInfoById(itemId - 1);
      lines.push_back(metOrNot(
          core::Lang::sprintf(ItemInfoLang::LearnNeed(), ItemType::field(previous, "name")),
          skillLearned(ItemType::intField(previous, "skil"))));
    }
  } else if (basic.isLingShi) {
    // The pet level is not compared with anything here, so the line keeps the normal colour.
    lines.push_back(small(core::Lang::sprintf(ItemInfoLang::ItemPetLv(), required), kNormal));
  } else {
    // The remaining items are measured against the player level, whereas equipment and glyphs use
    // the role level.
    lines.push_back(metOrNot(core::Lang::sprintf(ItemInfoLang::ItemRoleLv(), required),
                             playerlv() >= required));
  }
  std::string block;
  // The lines become one string, so the sprite shows the block as a single row.
  for (const auto& line : lines) block += (block.empty() ? "" : "\n") + line;
  return block;
}

std::string ItemInfo::sellLine() const {
  const int rule = ItemType::intField(ItemType::getItemInfoById(itemId), "rule");
  // A rule number outside 1 to the size of the rule table gives an empty text.
  if (rule < 1 || rule > static_cast<int>(ItemType::ITEM_RULES.size())) return "";
  if (!ItemType::ruleAllows(rule, 1)) return "不可出售";
  return "出售价格：" + basic.salePrice + "银币";
}

std::vector<std::string> ItemInfo::rows(bool equipOrder) const {
  std::vector<std::string> list;
  if (!addTip.empty()) list.push_back(addTip);
  const std::string requirement = requirementBlock();
  if (equipOrder) {
    // In equipment order a soul item shows only its attributes and last line.
    if (!basic.isMingHun) {
      if (!requirement.empty()) list.push_back(requirement);
      list.push_back(sellLine());
      list.insert(list.end(), desList.begin(), desList.end());
    }
  } else {
    list.insert(list.end(), desList.begin(), desList.end());
    if (!requirement.empty()) list.push_back(requirement);
  }
  if (!lastTip.empty()) list.push_back(lastTip);
  return list;
}

std::shared_ptr<ItemTip> ItemInfo::getTipsSprite1(
    const std::string& top, const std::string& bottom,
    const std::optional<std::vector<std::string>>& options,
    std::function<void(const std::string&)> handler) {
  if (!m_tip) m_tip = ItemTip::create();
  // The texts and options go in before updateTip, because it joins the bottom text to the last row
  // and may lay out at once.
  m_tip->topString = top;
  m_tip->bottomString = bottom;
  m_tip->setOptions(options);
  m_tip->optionSelectHandler = std::move(handler);
  m_tip->basic = basic;
  m_tip->updateTip(nameTip, rows(true));
  return m_tip;
}

void ItemInfo::dispose() {
  if (!m_tip) return;
  // Clearing first returns the text fields to the shared pool. The next getTipsSprite1 call then
  // makes a new sprite.
  m_tip->clear();
  m_tip.reset();
}

}  // namespace items
