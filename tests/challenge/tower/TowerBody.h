#pragma once

#include <string>

#include <pugixml.hpp>

#include "support/BodyWriter.h"

namespace challenge::tower::testing {

// A tower update (reply 408), field group by field group.
class TowerBody : public support::BodyWriter<TowerBody> {
 public:
  // The award group: experience, item count, then (id, count) pairs added with pair.
  TowerBody& award(int exp, int count) { return i32(exp).i8(count); }
  TowerBody& pair(int id, int count) { return i32(id).i32(count); }
};

// The texts and configuration rows the tower tests read: layers 1 to 3 and 5, two items.
inline const char* const kTowerConfig = R"(<Config>
  <PaTas>
    <PaTa id="1" name="一层" monsterName="石像" monstermodel="Guard1" monsterPower="100" item="-1" exp="10"/>
    <PaTa id="2" name="二层" monsterName="石狮" monstermodel="Guard2" monsterPower="200" item="12010001" exp="20"/>
    <PaTa id="3" name="三层" monsterName="石龟" monstermodel="Guard3" monsterPower="300" item="12010001,12040001" exp="30"/>
  </PaTas>
  <commonitems>
    <item id="12010001" name="体力药" color="ffffff" icon="12010001"/>
    <item id="12040001" name="幸运石" color="00aeef" icon="12040001"/>
  </commonitems>
</Config>)";

inline const char* const kTowerLang = R"(<Language><Langs>
  <Lang id="1"><text><![CDATA[银币]]></text></Lang>
  <Lang id="41"><text><![CDATA[经验]]></text></Lang>
  <Lang id="3805"><text><![CDATA[第$<1>层奖励：]]></text></Lang>
  <Lang id="3806"><text><![CDATA[第$<1>层获得：]]></text></Lang>
  <Lang id="3812"><text><![CDATA[免费重置？]]></text></Lang>
  <Lang id="3813"><text><![CDATA[花费$<1>元宝？]]></text></Lang>
  <Lang id="3818"><text><![CDATA[第$<1>层]]></text></Lang>
  <Lang id="3822"><text><![CDATA[正在自动爬塔，确定关闭吗？]]></text></Lang>
  <Lang id="3824"><text><![CDATA[次数已用完，查看VIP？]]></text></Lang>
</Langs></Language>)";

}  // namespace challenge::tower::testing
