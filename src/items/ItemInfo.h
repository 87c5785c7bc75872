#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ItemBase.h"
#include "items/ItemBasic.h"

namespace items {

class ItemTip;

// Builds an item's tooltip texts from its display record: the title, the attribute block,
// the requirement block coloured by what the own character meets, the sell line, the
// descriptions and the last line. Each builder owns one reusable tooltip sprite.
class ItemInfo {
 public:
  static constexpr int SHOW_PACK = 1;
  static constexpr int SHOW_GLYPH = 2;
  static constexpr int SHOW_SEE = 4;
  static constexpr int SHOW_MINGHUN = 5;
  // The soul-item quality that has no experience line.
  static constexpr int MAX_TOP_LEVEL = 100;

  using Conditions = std::vector<ItemBase::BuyCondition>;

  // The own character's facts that colour the requirements.
  static int& roleLv();
  static int& playerlv();
  static int& roleJobId();
  static int& playerFram();

  ItemInfo();
  ~ItemInfo();

  // A held item at a star level (-1 or 0: no stars).
  void parsePack(int id, int unused, int starLevel);
  // A preview at a level: no last line.
  void parseSee(int id, int level = 1);
  void parseMingHun(int id, int level);
  // A skill glyph; conditions are the shop's buy conditions, when it has any.
  void parseDiaoWen(int id, bool learned, std::optional<Conditions> conditions = std::nullopt);
  // A held item by its class: equipment with its stars, a glyph with its learned flag (and
  // its buy conditions when asked), a soul item at its level, others without stars.
  void parseItem(const ItemBase& item, bool withConditions);
  // The builder's tooltip sprite, made on first use, with these lines, options and handler
  // and its rows rebuilt.
  std::shared_ptr<ItemTip> getTipsSprite1(
      const std::string& top, const std::string& bottom,
      const std::optional<std::vector<std::string>>& options = std::nullopt,
      std::function<void(const std::string&)> handler = {});
  void dispose();

  // The rows with the requirement block and sell line after the attributes (equipOrder) or
  // the descriptions first.
  std::vector<std::string> rows(bool equipOrder) const;
  std::string requirementBlock() const;
  std::string sellLine() const;

  int itemId = 0;
  int showType = 0;
  int upgradeLevel = 0;
  int mingHunLevel = 1;
  bool hasLearn = false;
  std::optional<Conditions> buyCondition;
  ItemBasic basic;
  std::string nameTip;
  std::string addTip;
  std::vector<std::string> desList;
  std::string lastTip;

 private:
  void begin();
  void prepare(int titleLevel);
  std::string attributeBlock() const;
  std::string glyphConditions() const;

  std::shared_ptr<ItemTip> m_tip;
};

}  // namespace items
