/*
 * Prepares the static tables that the forge tests rely on. loadForgeConfig stores a configuration,
 * has the item and upgrade tables set up from it and installs the interface texts; hold then
 * creates items by table id, and clearContainers removes them again. The configuration has to be
 * loaded before the first hold, because the table ids belong to it. This state is shared by the
 * whole test program, so a fixture empties the containers when it ends.
 */
#pragma once

#include <string>

#include "core/utils/LangManager.h"
#include "crafting/UpgradeType.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemEquip.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace crafting::test {

// A small forge configuration: stars 0 to 3 (bonus 10 × star, price 100 × star, star 2 priced
// -5), and recipes that consume the sword 10010001 (two of them) and the clothes 10020001.
inline constexpr const char* kForgeConfig = R"(<Config>
  <EquipStrengthens>
    <EquipStrengthen level="0" successrate="100" costmoney="0" strengthen="0"/>
    <EquipStrengthen level="1" successrate="90" costmoney="100" strengthen="10"/>
    <EquipStrengthen level="2" successrate="80" costmoney="-5" strengthen="15"/>
    <EquipStrengthen level="3" successrate="70" costmoney="300" strengthen="30"/>
  </EquipStrengthens>
  <EquipManufactures>
    <EquipManufacture id="1" EquipId="10010002" needEquipId="10010001" costitemId="12010001,11010001,-1"
      costitemNum="5,1,0" equivalentingot="2,10,0" reduceLevel="2"/>
    <EquipManufacture id="2" EquipId="10010003" needEquipId="10010001" costitemId="12010001"
      costitemNum="1" equivalentingot="3" reduceLevel="0"/>
    <EquipManufacture id="3" EquipId="10020002" needEquipId="10020001" costitemId="10020001"
      costitemNum="2" equivalentingot="50" reduceLevel="0"/>
  </EquipManufactures>
  <EquipMakerLevels>
    <EquipMakerLevel level="1" times="1,2,5" strengthenrate="150"/>
  </EquipMakerLevels>
  <equips>
    <equip id="10010001" name="铁剑" color="ffffff" icon="sword" levelUser="1" attack="100" defense="0" hp="-20"/>
    <equip id="10010002" name="精钢剑" color="00aeef" icon="sword2" levelUser="10" attack="200" defense="10" hp="0"/>
    <equip id="10010003" name="木剑" color="00ff00" icon="sword3" levelUser="3" attack="50"/>
    <equip id="10020001" name="布衣" color="00ff00" icon="cloth" levelUser="5" attack="0" defense="15" hp="100"/>
    <equip id="10020002" name="锦衣" color="00ff00" icon="cloth2" levelUser="8" defense="30" hp="180"/>
  </equips>
  <gems><gem id="11010001" name="红宝石" color="ff0000" icon="ruby"/></gems>
  <commonitems>
    <item id="12010001" name="体力药" color="ffffff" icon="potion" scenetype="1" droptown="1" dropscene="2"/>
  </commonitems>
</Config>)";

inline void loadForgeConfig(const char* config = kForgeConfig) {
  // The two init calls take no argument and work from the configuration stored here, so it is
  // assigned first. A later call with another configuration replaces this one, as the stone tests
  // do after their base fixture's load.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(config);
  items::ItemType::init();
  UpgradeType::init();
  // The texts do not depend on the config argument. $<1> marks the place of a value: text 1501
  // with 14 gives VIP升级需要14元宝, and the alert shows a question mark after it.
  core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
    <Lang id="106"><text><![CDATA[攻击]]></text></Lang>
    <Lang id="107"><text><![CDATA[防御]]></text></Lang>
    <Lang id="131"><text><![CDATA[生命]]></text></Lang>
    <Lang id="709"><text><![CDATA[强化]]></text></Lang>
    <Lang id="710"><text><![CDATA[冷却中 ]]></text></Lang>
    <Lang id="711"><text><![CDATA[星]]></text></Lang>
    <Lang id="712"><text><![CDATA[升级]]></text></Lang>
    <Lang id="714"><text><![CDATA[请回城后再前往]]></text></Lang>
    <Lang id="1490"><text><![CDATA[升级后损失$<1>星]]></text></Lang>
    <Lang id="1500"><text><![CDATA[加载铁匠铺]]></text></Lang>
    <Lang id="1501"><text><![CDATA[VIP升级需要$<1>元宝]]></text></Lang>
    <Lang id="1503"><text><![CDATA[VIP4才能使用]]></text></Lang>
  </Langs></Language>)"));
}

// Puts an item of the table id into the container's slot: a star for equipment, else a count.
inline items::ItemPtr hold(int container, int slot, int tableId, int value,
                           const std::string& guid = "") {
  auto item = items::ItemBase::CreateItem(tableId);
  items::ItemBase::Record record;
  // Without a guid one is made from the place: container 2, slot 1 would give 00000000000c1201. It
  // has sixteen characters, like the guids the tests pass in, and differs between places while
  // slots stay below 100.
  record.guid = guid.empty() ? "00000000000c" + std::to_string(1000 + container * 100 + slot)
                             : guid;
  record.value = value;
  item->applyRecord(record);
  items::ItemData::addItem(container, item, slot, false);
  return item;
}

// Empties the bag, the worn items and the storage; an item held in another container would stay
// for the next test.
inline void clearContainers() {
  for (const int container :
       {items::ItemData::EM_ITEM_CONTAINER_BAG, items::ItemData::EM_ITEM_CONTAINER_EQUIP,
        items::ItemData::EM_ITEM_CONTAINER_STORAGE}) {
    items::ItemData::ClearVector(container);
  }
}

}  // namespace crafting::test
