#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace items {

// The display record the item tooltip lays out, built once per table id and level from the
// item's configuration record.
class ItemBasic {
 public:
  // The cached display record of a table id at a level.
  static const ItemBasic& getBasic(int id, int level = 1);
  // The display record of id 0, every field at its default.
  static const ItemBasic& empty();

  // None for id 0; the picture when flag is 0, else the greyed picture of the table id.
  std::string getImgUrl(int flag) const;
  // The soul-item experience line.
  std::string getExp() const;
  // The attribute lines of a soul item or a spirit stone.
  std::string getMingHunAttr() const;
  std::string getLingShiAttr() const;
  // The base value at a strengthen level: base + base × strengthen% (truncated); 0 for base 0.
  int getHealthValue(int level) const;
  int getPAttackValue(int level) const;
  int getPDefenseValue(int level) const;
  // A line break, the label and the value at a strengthen level; "" when the base is 0 or less.
  std::string getHealth(int level) const;
  std::string getPAttack(int level) const;
  std::string getPDefense(int level) const;

  int item_id = 0;
  int type_id = 0;
  std::string name;
  std::uint32_t color = 0;
  int userLv = 1;
  std::string jobId;
  std::string imgUrl;
  std::string typeName;
  std::string price;
  std::string salePrice;
  std::string strength;
  std::string des;
  std::vector<std::string> desList;
  bool isEquip = false;
  bool isCommon = false;
  bool isMingHun = false;
  bool isLingShi = false;
  bool isDiaoWen = false;
  bool isQuest = false;
  std::string jobTip;
  std::array<int, 6> jobArr{};
  std::string require;
  std::vector<std::string> attrIds;
  std::vector<std::string> attrValues;
  std::string diaowenTip;
  std::string mingPaiExpLimit;
  int hp = 0;
  int attack = 0;
  int defense = 0;

 private:
  std::string attrLines() const;
};

}  // namespace items
