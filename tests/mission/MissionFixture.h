/*
 * Installs a small game configuration and rebuilds the type tables from it, so that mission tests
 * can assert exact names, prices and limits. The configuration is process-wide, and a call
 * replaces whatever an earlier test left there. Several expectations rest on single attributes, so
 * changing a value here can change results in the tests that call it.
 */
#pragma once

#include "battle/MonsterType.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "character/VIPType.h"
#include "items/GiftType.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "mission/MissionType.h"
#include "platform/formats/Xml.h"
#include "town/TownType.h"

namespace mission::fixture {

// Two towns, four missions of town 1 (two normal, one hero, one family boss) and one of town
// 2, their monsters, five score grades, an item, a gift box and a VIP level with three hero
// refreshes; and the role, skills, buff and monster 901001 that the battle report fixture names.
inline void configure() {
  // The rows are chosen to reach different branches. Town locks lie below, between and above the
  // levels tested, with one town of another kind among them. Chapters carry an icon name, "-1" or
  // an empty icon, and some leave out money, prestige or icon altogether. Only 1101 has a monster
  // list, in which monster 1 appears twice. Item colours are written without the leading # that
  // the descriptions add.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><towns>)"
      R"(<town id="1" name="月河村" url="YueHeCun" type="0" lock="-1"/>)"
      R"(<town id="2" name="长安城" url="ChangAn" type="0" lock="20"/>)"
      R"(<town id="3" name="大梁城" url="DaLiang" type="0" lock="15"/>)"
      R"(<town id="4" name="魔窟" url="MoKu" type="1" lock="25"/>)"
      R"(<town id="5" name="天外村" url="TianWaiCun" type="0" lock="40"/></towns>)"
      R"(<chapters>)"
      R"(<chapter id="1101" name="狼穴(上)3" url="m1101" type="1" mapid="1" money="100")"
      R"( prestige="30" item="12010001,12040001" icon="-1"/>)"
      R"(<chapter id="1102" name="山寨" url="m1102" type="1" mapid="1" money="120")"
      R"( prestige="40" item="-1" icon="boss_1"/>)"
      R"(<chapter id="1103" name="英雄狼穴12" url="m1103" type="2" mapid="1" money="300")"
      R"( prestige="60" item="12010001" icon=""/>)"
      R"(<chapter id="1104" name="家族" url="f1" type="3" mapid="1" item="-1"/>)"
      R"(<chapter id="1201" name="城外" url="m1201" type="1" mapid="2" item="-1"/>)"
      R"(</chapters><CopySceneMonsters>)"
      R"(<CopySceneMonster id="1101" monsters="1,2,1"/></CopySceneMonsters>)"
      R"(<Scores><Score id="1" score="40" evaluate="完美"/><Score id="2" score="80" evaluate="优秀"/>)"
      R"(<Score id="3" score="120" evaluate="良好"/><Score id="4" score="160" evaluate="一般"/>)"
      R"(<Score id="5" score="200" evaluate="勉强"/></Scores>)"
      R"(<Monsters><Monster id="1" name="野狼" model="monster_1"/>)"
      R"(<Monster id="2" name="山贼" model="monster_2"/>)"
      R"(<Monster id="901001" name="山贼" type="4" model="N_shanzei" skill="3001"/></Monsters>)"
      R"(<Roles><Role index="1" model="1" type="0" name="精灵男" sign="JingLingNan"/></Roles>)"
      R"(<skills><skill id="2001" name="火球术" type="2" url="skill_fire"/>)"
      R"(<skill id="3001" name="裂地" type="1" url="skill_earth"/></skills>)"
      R"(<buffs><buff id="7" name="坚守" url="buff_guard" desc="守" skillaffect="2"/></buffs>)"
      R"(<commonitems><item id="12010001" name="体力药" color="ffffff" icon="12010001"/>)"
      R"(<item id="12040001" name="幸运石" color="00aeef" icon="12040001"/></commonitems>)"
      R"(<GiftPacks><GiftPack id="7" name="宝箱" icon="box_7"/></GiftPacks>)"
      R"(<Vips><Vip level="0" heroMissionTimesAddition="0"/>)"
      R"(<Vip level="3" heroMissionTimesAddition="3"/></Vips></Config>)");
  // These take no arguments and depend on the global configuration, so they must run after it has
  // been assigned.
  town::TownType::init();
  items::ItemType::init();
  items::GiftType::init();
  character::VIPType::init();
  character::RoleType::init();
  character::RoleStunt::init();
  battle::MonsterType::init();
  MissionType::init();
}

}  // namespace mission::fixture
