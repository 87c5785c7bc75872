/*
 * Supplies the fate card tests with a small game configuration, soul items and message bodies.
 * Call loadHandConfig first: it replaces the global configuration and then fills the type tables
 * from it, which soul relies on for its ids. Body writes soul lists and full refreshes in wire
 * order, using the same card and soul ids, so that pushed messages match the loaded tables.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fatecard/AttrType.h"
#include "fatecard/MingPaiCellType.h"
#include "fatecard/MingPaiGroupType.h"
#include "fatecard/MingPaiType.h"
#include "fatecard/MingpaiStarType.h"
#include "fatecard/PaiRandType.h"
#include "fatecard/SpecialIconsType.h"
#include "items/ItemBase.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"

namespace fatecard::test {

constexpr int kCard = 18010001;
// At level 1 its fourteen cells are all of kind 5, at level 7 all of kind 2, so a soul that fits
// at one level does not fit at the other. The star row names it as the promotion of kCard, with a
// loss of 3 levels: from level 10 that leaves 7, which has a row here.
constexpr int kNextCard = 18010002;
// Souls by the cells they fit: 1 fits cells 0 to 2, 2 cells 3 to 5, 3 cells 6 to 8, 4 cells 9
// to 11, 5 the pair 12 and 13; kStranger has soul 1's type with another serial number.
constexpr int kSoul1 = 17000001;
// To trace a fit: cell 4 of kCard holds kind 2 in mingpaigetypeId, Mingpaicell 2 asks for type 2
// with index 1, and this soul has type 2 and serial number 1.
constexpr int kSoul2 = 17000002;
constexpr int kSoul3 = 17000003;
constexpr int kSoul4 = 17000004;
// Its level 1 row has index 52 and its level 2 row index 51, so index order and level order
// disagree; a lookup has to go by id and level.
constexpr int kSoul5 = 17000005;
// Cell kind 1 asks for type 1 with index 1; the type matches, but the serial number here is 2.
constexpr int kStranger = 17000009;
// The level 1 row of kSoul1 needs two of these and 100 in needHunLi; its level 2 row has -1 for
// the item and asks for 200 alone.
constexpr int kPill = 12040001;

// Two cards (the first at levels 1, 2, 7 and 10, the second at 1 and 7), five cell kinds,
// five groups, the souls above and a common item the level-ups need.
inline void loadHandConfig() {
  // One id may own several rows that differ by level, as the four of 17000001 do, so id and level
  // together name a row. Comma lists pair up by position: in group 101, attribute 6 goes with
  // 700000. Some lists hold -1 as an id, which has no AttrData row, and its value still takes up a
  // place. The costmoney lists differ in length, with 3, 6 or 12 entries. When adding a card row,
  // keep fourteen cell kinds and five groups.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
  <AttrDatas>
    <AttrData id="1" desc="攻击"/><AttrData id="6" desc="命中"/><AttrData id="12" desc="暴击"/>
    <AttrData id="13" desc="连击"/><AttrData id="20" desc="闪避"/>
  </AttrDatas>
  <commonitems>
    <item id="12040001" name="魂石" color="00aeef" icon="stone" price="5" rule="2"/>
  </commonitems>
  <Minghuns>
    <Minghun index="1" id="17000001" name="青龙一" color="00ff00" level="1" quality="2" type="1"
      serialnumber="1" icon="minghun_2" needitem="12040001" needitemnum="2" needHunLi="100"
      resultitem="17000001" attrid="1,6" attrValue="30,5"/>
    <Minghun index="2" id="17000001" name="青龙二" color="00ff00" level="2" quality="2" type="1"
      serialnumber="1" icon="minghun_2" needitem="-1" needHunLi="200" resultitem="17000001"/>
    <Minghun index="3" id="17000001" name="青龙三" color="00ff00" level="3" quality="2" type="1"
      serialnumber="1" icon="minghun_2" needitem="-1" resultitem="17000001"/>
    <Minghun index="4" id="17000001" name="青龙四" color="00ff00" level="4" quality="100"
      type="1" serialnumber="1" icon="minghun_2" needitem="-1" resultitem="-1"/>
    <Minghun index="10" id="17000002" name="白虎" color="ffffff" level="1" quality="1" type="2"
      serialnumber="1" icon="minghun_1" exchangechip="30" caption="白虎之魂"/>
    <Minghun index="20" id="17000003" name="朱雀" color="3f7fd0" level="1" quality="3" type="3"
      serialnumber="1" icon="minghun_3" exchangechip="0"/>
    <Minghun index="30" id="17000004" name="玄武" color="9a4fd0" level="1" quality="4" type="4"
      serialnumber="1" icon="minghun_4" exchangechip="50" caption="玄武之魂"/>
    <Minghun index="52" id="17000005" name="麒麟一" color="e08a2e" level="1" quality="1"
      type="5" serialnumber="1" icon="minghun_5"/>
    <Minghun index="51" id="17000005" name="麒麟二" color="d0c040" level="2" quality="3"
      type="5" serialnumber="1" icon="minghun_6"/>
    <Minghun index="90" id="17000009" name="青龙异" color="d03a3a" level="1" quality="7"
      type="1" serialnumber="2" icon="minghun_7"/>
  </Minghuns>
  <Mingpaicells>
    <Mingpaicell id="1" embedminghunType="1" embedminghunIndex="1"/>
    <Mingpaicell id="2" embedminghunType="2" embedminghunIndex="1"/>
    <Mingpaicell id="3" embedminghunType="3" embedminghunIndex="1"/>
    <Mingpaicell id="4" embedminghunType="4" embedminghunIndex="1"/>
    <Mingpaicell id="5" embedminghunType="5" embedminghunIndex="1"/>
  </Mingpaicells>
  <Mingpaigroups>
    <Mingpaigroup groupId="101" name="青龙组" green_attrid="1,6,13" green_attrValue="50,700000,300000"
      bule_attrid="-1,12" bule_attrValue="9,200000"/>
    <Mingpaigroup groupId="102" name="白虎组" green_attrid="1" green_attrValue="10"/>
    <Mingpaigroup groupId="103" name="朱雀组" green_attrid="1" green_attrValue="10"/>
    <Mingpaigroup groupId="104" name="玄武组" green_attrid="1" green_attrValue="10"/>
    <Mingpaigroup groupId="105" name="麒麟组" green_attrid="1" green_attrValue="10"/>
  </Mingpaigroups>
  <Mingpais>
    <Mingpai id="18010001" level="1" name="四象牌" mingpaigetypeId="1,1,1,2,2,2,3,3,3,4,4,4,5,5"
      mingpaigeGroup="101,102,103,104,105" greenattrid="1,-1,20" greenattrValue="100,5,300000"
      blueattrid="12" blueattrValue="500000" star="1"/>
    <Mingpai id="18010001" level="2" name="四象牌二" mingpaigetypeId="1,1,1,2,2,2,3,3,3,4,4,4,5,5"
      mingpaigeGroup="101,102,103,104,105"/>
    <Mingpai id="18010001" level="10" name="四象牌十" mingpaigetypeId="1,1,1,2,2,2,3,3,3,4,4,4,5,5"
      mingpaigeGroup="101,102,103,104,105"/>
    <Mingpai id="18010002" level="1" name="麒麟牌" mingpaigetypeId="5,5,5,5,5,5,5,5,5,5,5,5,5,5"
      mingpaigeGroup="105,105,105,105,105" star="2"/>
    <Mingpai id="18010002" level="7" name="麒麟牌七" mingpaigetypeId="2,2,2,2,2,2,2,2,2,2,2,2,2,2"
      mingpaigeGroup="102,102,102,102,102" star="2"/>
  </Mingpais>
  <SpecialIcons>
    <SpecialIcon id="0" name="银币" icon="money"/><SpecialIcon id="1" name="元宝" icon="gold"/>
    <SpecialIcon id="8" name="牌魂" icon="hunli"/>
  </SpecialIcons>
  <PaiRands>
    <PaiRand id="0" name="免费牌室" level="1" cardcosttype="0" costmoney="1,2,3" costitemid="-1"
      costtype="-1" costvalue="0"/>
    <PaiRand id="1" name="青铜牌室" level="6" cardcosttype="1" costmoney="2,4,6,8,10,12"
      costitemid="-1" costtype="0" costvalue="1000"/>
    <PaiRand id="2" name="白银牌室" level="11" cardcosttype="1" costmoney="0,0,0,0,0,0,0,0,0,0,0,0"
      costitemid="12040001" costtype="1" costvalue="20"/>
    <PaiRand id="3" name="黄金牌室" level="16" cardcosttype="1" costmoney="4,8,12" costitemid="-1"
      costtype="1" costvalue="30"/>
    <PaiRand id="4" name="钻石牌室" level="21" cardcosttype="2" costmoney="5,10,15,20,25,30,35,40,45,50,55,60"
      costitemid="-1" costtype="7" costvalue="40"/>
  </PaiRands>
  <Mingpaistars>
    <Mingpaistar id="18010001" promotionmingpaiId="18010002" promotionloselevel="3"
      promotionhunli="500" promotionminghunchip="20" promotionneedlevel="40"/>
  </Mingpaistars>
</Config>)");
  // The tables are filled only after the assignment above, so a test that swaps the configuration
  // later has to run the matching init again.
  items::ItemType::init();
  MingPaiType::init();
  MingPaiCellType::init();
  MingPaiGroupType::init();
  AttrType::init();
  MingpaiStarType::init();
  PaiRandType::init();
  SpecialIconsType::init();
}

// A registered soul of that table id at that level.
inline items::ItemPtr soul(int tableId, int level = 1, const std::string& guid = "soul") {
  items::ItemPtr made = items::ItemBase::CreateItem(tableId);
  // The level comes with the record, not with the table id: soul(kSoul1, 3) stands for the row
  // 青龙三. The leading 0 is the bind flag. Items made with the default GUID all share it, so pass
  // different ones where a test must tell two souls apart.
  made->applyRecord({0, guid, level, {}});
  return made;
}

// A module 8 body.
class Body : public support::BodyWriter<Body> {
 public:
  // A soul list: count, then cell, table id and item record (bind, GUID, level) each.
  Body& souls(const std::vector<std::pair<int, int>>& cellAndSoul, int level = 1) {
    // The count is one byte here, while the card count in fullRefresh takes four.
    i8(static_cast<int>(cellAndSoul.size()));
    for (const auto& [cell, id] : cellAndSoul) {
      // The GUID derives from the cell, so it is unique as long as no cell repeats. For {4,
      // kSoul2} at level 3 this writes 4, 17000002, 0, "s4" and 3. One level applies to the whole
      // list.
      i8(cell).i32(id).i8(0).guid("s" + std::to_string(cell)).i8(level);
    }
    return *this;
  }
  // Push 221, a full refresh: the card list, the owner's card and its souls.
  Body& fullRefresh(const std::string& owner, const std::vector<int>& cards, int card,
                    const std::vector<std::pair<int, int>>& cellAndSoul) {
    // The -1 is a fixed field between the owner and the card count. With no cards the count is 0
    // and the owner's card follows at once.
    guid(owner).i32(-1).i32(static_cast<int>(cards.size()));
    for (const int id : cards) i32(id);
    // Leaves the level at its default, so the souls in a full refresh are all at level 1. The card
    // is written as given, whether or not it is in the list.
    return i32(card).souls(cellAndSoul);
  }
};

}  // namespace fatecard::test
