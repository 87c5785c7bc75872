#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/LangManager.h"
#include "crafting/UpgradeType.h"
#include "formation/DeployType.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"

namespace items::test {

// A small game configuration with one or two rows of each item section, the strengthen and
// attribute rows the display records read, and the texts they name.
inline void loadItemConfig() {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
  <AttrDatas><AttrData id="5" desc="速度"/><AttrData id="6" desc="命中"/>
    <AttrData id="12" desc="暴击"/></AttrDatas>
  <Matrixs/>
  <EquipStrengthens><EquipStrengthen level="15" strengthen="15"/></EquipStrengthens>
  <equips>
    <equip id="10020001" name="布衣" color="00ff00" icon="cloth" price="120" rule="3"
      equippoint="1" attack="0" defense="15" hp="100" professionNeed="-1" formula="-1"
      levelUpNeedLevel="1"/>
  </equips>
  <commonitems>
    <item id="12040001" name="幸运石" color="00aeef" icon="luck" price="50" rule="2"
      levelUser="10" developLevel="2" developExp="300"/>
  </commonitems>
  <glyphitems>
    <glyphitem id="14010001" name="火球一" skil="1002" level="10"/>
    <glyphitem id="14010002" name="火球二" skil="1003" level="20"/>
  </glyphitems>
  <Minghuns>
    <Minghun id="17010001" level="1" name="青龙魂一" icon="tile_1" type="1" serialnumber="23"
      attrid="5" attrValue="30" exchangechip="0"/>
    <Minghun id="17010001" level="3" name="青龙魂三" icon="tile_3" type="12" serialnumber="3"
      attrid="5,6" attrValue="30,0" exchangechip="20" needHunLi="300" price="9"/>
  </Minghuns>
</Config>)");
  ItemType::init();
  crafting::UpgradeType::init();
  formation::DeployType::init();
  core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
    <Lang id="1821"><text><![CDATA[生命+]]></text></Lang>
    <Lang id="1840"><text><![CDATA[经验:]]></text></Lang>
  </Langs></Language>)"));
}

// An item message body: the fields, then the item records.
class Body : public support::BodyWriter<Body> {
 public:
  // An item record of a counted or soul item: bind, GUID, count or level.
  Body& counted(const std::string& id, int value, int bind = 0) {
    return i8(bind).guid(id).i8(value);
  }
  Body& equip(const std::string& id, int star, const std::vector<std::int32_t>& gems) {
    i8(0).guid(id).i8(star).i8(static_cast<int>(gems.size()));
    for (const std::int32_t gem : gems) i32(gem);
    return *this;
  }
};

}  // namespace items::test
