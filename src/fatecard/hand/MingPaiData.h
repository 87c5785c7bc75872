#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "core/protocols/DataUtils.h"
#include "fatecard/MingPaiType.h"
#include "items/ItemBase.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"

namespace fatecard {

class MaJiang;
class MingPaiData;
using MingPaiPtr = std::shared_ptr<MingPaiData>;

// A fate-card hand: one card row at a level and 14 cells of soul items. The registry's own
// instance (`mingpai` of Data) reads the pushes of module 8; every owner's hand is a further
// instance, kept in the run's registry of hands, at most one per owner GUID.
class MingPaiData : public core::SubData {
 public:
  static constexpr int MAX_MINGHUN_COUNT = 14;
  static constexpr int MAX_TOP_LEVEL = 100;
  static constexpr int FREE_FLIP_NUM = 3;
  static constexpr int UPDATE_ITEM_NUM = 3;
  static constexpr double RATE = 0.00001;
  static constexpr std::array<int, 8> RATE_CALE_REMOVE{0, 1, 2, 3, 4, 5, 17, 18};
  static constexpr std::array<const char*, 4> MingHunLevelColorName{"绿色", "蓝色", "紫色", "金色"};
  static constexpr int MINGPAI_FRESH_ALL = -1;
  static constexpr int MINGPAI_FRESH_ADDMINGPAI = 0;
  static constexpr int MINGPAI_FRESH_USEMINGPAI = 1;

  // What a cell takes: the soul's type and serial number, the cell and the soul's table id.
  struct CellEntry {
    int TYpe = 0;
    int INDEX = 0;
    int POS = 0;
    int ID = 0;
  };
  // A card the owner may switch to.
  struct CardChoice {
    int id = 0;
    std::vector<CellEntry> mingHun;
    std::string name;
  };
  // One soul of a soul list as it travels.
  struct SoulEntry {
    int cell = 0;
    int tableId = 0;
    items::ItemBase::Record record;
  };

  MingPaiData();
  ~MingPaiData() override;

  // --- The registry of hands and the run's card state
  static MingPaiPtr GetMingPaiByOwnerGUID(const std::string& guid);
  static bool getMingPai(int cardId, const std::string& guid);
  // A hand of that card at level 1, without owner, empty, not registered.
  static MingPaiPtr CreateMingPai(int cardId);
  // Drops the owner's hands from the registry and releases their souls.
  static void RemoveMingPaiByOwnerGUID(const std::string& guid);
  static const std::vector<MingPaiPtr>& _list();
  // The player's own card ids, in the order received.
  static std::vector<int>& mingPaiList();
  static int& freeFlipCard_num();
  static int& freeUpdateItem_num();
  // Called with the soul after push 220 changed its level.
  static void onMingHunUpGrade(std::function<void(const items::ItemPtr&)> hook);
  // The 14 cell entries of the card's level-1 row.
  static std::vector<CellEntry> getMingHunByMingPaiId(int cardId);

  // --- A hand
  const std::string& owner() const { return m_owner; }
  // Takes the owner and replaces the owner's registered hand (whose souls are released).
  void SetOwner(const std::string& guid);
  int mingpaiLevel() const { return _mingpaiLevel; }
  void mingpaiLevel(int level);
  const MingPaiType::Card& config() const { return *_config; }
  int cardId() const;
  // The soul in the cell; none for an empty cell or one outside 0..13.
  items::ItemPtr GetMingHun(int cell) const;
  // Empties the cell (releasing its soul with destroy), then puts the soul there as the
  // hand's own. Cells outside 0..13 are left alone.
  void addMingHun(int cell, const items::ItemPtr& soul, bool destroy);
  void delMingHun(int cell, bool destroy);
  std::vector<CardChoice> getCurrRoleAllMingPai() const;
  // A soul list (int8 count, then cell, table id and item record each), read whole before
  // any cell changes; throws platform::EndOfDataError when it ends early.
  void FillMingMingHun(platform::ByteArray& stream);
  static std::vector<SoulEntry> readSouls(platform::ByteArray& stream);
  // Puts each soul into its cell, releasing what stood there; entries for cells outside
  // 0..13 or of no soul item are left out.
  void fillSouls(const std::vector<SoulEntry>& souls);

  // --- Hand rules (MingPaiDataRules.cpp)
  const std::vector<CellEntry>& _boxArry();
  bool checkMingHunCanUse(int cell, const items::ItemBase& soul);
  bool getBoxGroupAttrActive(int group) const;
  bool getActive() const;
  items::ItemPtr getBoxGroupAttrMinLevel(int group) const;
  std::string getBoxGroupAttrColor(int group) const;
  std::string getBoxGroupAttrDesc(int group, int tier = -1) const;
  items::ItemPtr getMingPaiMinLevelMingHun() const;
  std::vector<std::string> getSelfActiveAttrDesc(int tier = 1) const;
  const core::CustomObject::Record& getPaiStarConfig() const;
  bool getCanStarUpEnable(std::int64_t playerLevel) const;
  // The shown text of one bonus attribute: its name, "+", the value as shown and "%" for the
  // percent attributes.
  static std::string attrEntry(const std::string& id, const std::string& value);

  // --- Cell pictures (MingPaiDataRules.cpp): grey level-1 tiles of the souls the cells take
  platform::SpritePtr getBoxSprite(int cell);
  void clearBoxIconArry();
  std::vector<platform::SpritePtr> getNextStrarInfo();

  // --- Pushes of module 8, read on the registry's instance; false refuses a body that ends
  // early or names a cell outside 0..13, before any change.
  bool newMingPai(platform::ByteArray& body);
  bool updateMingHunAttr(platform::ByteArray& body);
  bool updateMingHunPos(platform::ByteArray& body);
  bool updateMingHunSwap(platform::ByteArray& body);

  std::array<items::ItemPtr, MAX_MINGHUN_COUNT> _minghunlist;
  // The card room's flag: its flip-all question is not asked again.
  bool unTipCheckedInstallAll = false;

 private:
  // A soul move of push 222 (keepDisplaced) or 223.
  bool moveSoul(platform::ByteArray& body, bool sourceSigned, bool withTargetGuid,
                bool keepDisplaced);
  std::vector<std::shared_ptr<MaJiang>> greyTiles(const MingPaiType::Card& card) const;
  static void release(std::vector<std::shared_ptr<MaJiang>>& tiles);

  std::string m_owner = core::DataUtils::GUID_INVALID;
  const MingPaiType::Card* _config;
  int _mingpaiLevel = 1;
  std::optional<std::vector<CellEntry>> m_boxArry;
  std::vector<std::shared_ptr<MaJiang>> m_boxIcons;
  std::vector<std::shared_ptr<MaJiang>> m_nextStarIcons;
};

}  // namespace fatecard
