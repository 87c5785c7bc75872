#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ItemType.h"
#include "platform/core/declarations.h"

namespace items {

// One item the client holds or shows: identity, stack count, binding, place, owner, shop
// price and configuration record. The static side makes items from table ids and keeps the
// registry of the run's items by logic id.
class ItemBase {
 public:
  static constexpr int EQUIP_ITEM = 10;
  static constexpr int GEM_ITEM = 11;
  static constexpr int COMMON_ITEM = 12;
  static constexpr int TASK_ITEM = 13;
  static constexpr int GLYPH_ITEM = 14;
  static constexpr int RUNE_ITEM = 15;
  static constexpr int LINGSHI_ITEM = 16;
  static constexpr int MINGHUN_ITEM = 17;

  static constexpr int FAMILY_TECHNOLOGY_INVLALID = -1;
  static constexpr int FAMILY_TECHNOLOGY_CANNOT_RESEARCH = 0;
  static constexpr int FAMILY_TECHNOLOGY_CAN_RESEARCH = 1;
  static constexpr int FAMILY_TECHNOLOGY_RESEARCH_SUCCESS = 2;
  static constexpr int BuyCondition_level = 1;
  static constexpr int BuyCondition_reputation = 2;

  // The item record as it travels: bind, GUID, then by class the count (11 to 16), the star
  // level with the gem ids of the holes (10) or the soul level (17).
  struct Record {
    int bind = 0;
    std::string guid;
    int value = 0;  // count, star level or soul level
    std::vector<int> gems;
  };
  // Reads one record of an item class at the buffer's position; none for a class without
  // items, whose record length is unknown. Throws platform::EndOfDataError past the end.
  static std::optional<Record> readRecord(int classId, platform::ByteArray& buffer);

  struct BuyCondition {
    int label = 0;
    int data = 0;
  };

  virtual ~ItemBase() = default;

  static int getItemClass(int id);
  // The item of a table id, registered when isSelf is true; none for a class without items
  // (no logic id is spent then).
  static std::shared_ptr<ItemBase> CreateItem(int id, bool isSelf = true);
  // Releases a registered item and empties its registry entry; anything else is left alone.
  static void DestroyItem(const std::shared_ptr<ItemBase>& item);
  static std::shared_ptr<ItemBase> GetItem(int id);
  // The registered item of lowest logic id with that GUID.
  static std::shared_ptr<ItemBase> GetItemByGUID(const std::string& guid);

  // Reads one item record at the buffer's position into this item.
  void formatData(platform::ByteArray& buffer);
  // Takes a record read by readRecord for this item's class.
  virtual void applyRecord(const Record& record);
  // Drops the configuration record.
  virtual void release();

  int id() const { return _Id; }
  int tableId() const { return _tableId; }
  int classType() const { return _classId; }
  int num() const { return _countCur; }
  void num(int count) { _countCur = count; }
  const std::string& guid() const { return _guid; }
  int bind() const { return _bind; }
  void bind(int value) { _bind = value; }
  // The configuration record; the empty record when the item has none.
  const ItemType::Record& config() const;
  int vectorPos() const { return _vectorPos; }
  int vectorType() const { return _vectorType; }
  void place(int container, int slot);
  const std::string& ownerGuid() const { return _ownerGuid; }
  void ownerGuid(std::string guid) { _ownerGuid = std::move(guid); }
  int ShopSaleType() const { return _ShopSaleType; }
  void ShopSaleType(int kind) { _ShopSaleType = kind; }
  int ShopSaleValue() const { return _ShopSaleValue; }
  void ShopSaleValue(int value) { _ShopSaleValue = value; }
  void develop(int state) { _develop = state; }
  bool isdeveloped() const { return _develop == FAMILY_TECHNOLOGY_RESEARCH_SUCCESS; }
  bool iscandevelop() const { return _develop == FAMILY_TECHNOLOGY_CAN_RESEARCH; }
  virtual int developLevel() const { return -1; }
  virtual int developExp() const { return -1; }

  std::string name() const;
  std::string color() const;
  int rule() const;
  int QualityType() const;
  int formula() const;
  virtual std::string icon() const;
  // Whether the own player's level reaches the record's upgrade level; false without recipe.
  bool canLevelUp() const;
  // The data of the first buy condition of that kind; -1 when there is none.
  int getBuyCondition(int kind) const;
  // The currency name of the shop price.
  std::string getShopSaleDes() const;

  std::vector<BuyCondition> shopBuyConditionArr;

 protected:
  ItemBase(int tableId, int classId) : _tableId(tableId), _classId(classId) {}
  // Takes the record and price of the table id and a count of 1.
  virtual void Init();
  // Reads the record of the table id at that level from now on.
  void setConfig(int level = 0) {
    _configLevel = level;
    _configured = true;
  }

  int _Id = 0;
  int _tableId;
  int _classId;
  int _countCur = 0;
  std::string _guid;
  int _bind = 0;
  // Which record config() reads. It is looked up at each read, not kept: the configuration
  // bootstrap reads the tables again, and items listed before it must then see the new rows.
  bool _configured = false;
  int _configLevel = 0;
  int _vectorPos = -1;
  int _vectorType = -1;
  std::string _ownerGuid = "ffffffffffffffff";
  int _ShopSaleType = 0;
  int _ShopSaleValue = 0;
  int _develop = FAMILY_TECHNOLOGY_INVLALID;
};

using ItemPtr = std::shared_ptr<ItemBase>;

}  // namespace items
