#pragma once

#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "character/Mod_Home.h"
#include "character/PlayerData.h"
#include "core/utils/LangManager.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "loot/DragonAttackType.h"
#include "loot/DragonCavesType.h"
#include "loot/DragonData.h"
#include "loot/Mod_Dragon.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"
#include "support/FakeGameServer.h"
#include "support/ServerExchange.h"

namespace loot::testing {

constexpr const char* kOwnGuid = "own";
constexpr int kPill = 12010001;
constexpr int kStone = 12040001;
constexpr int kGem = 12040002;

// Cave 1: free from level 20, styles 1 (2 ingots), 2 (3 pills) and 3 against the little dragon,
// 4 against the big one, 5 to 7 against the king; cave 2: 500 coins from level 30; cave 3: 50
// ingots from level 30; cave 4: coins at no price.
inline const char* dragonConfig() {
  return R"(<Config>
  <commonitems>
    <item id="12010001" name="体力药" color="ffffff" icon="12010001" rule="7"/>
    <item id="12040001" name="幸运石" color="00aeef" icon="12040001" rule="2"/>
    <item id="12040002" name="高级幸运石" color="c040ff" icon="12040002" rule="2"/>
  </commonitems>
  <DragonCaves>
    <DragonCave level="1" openlevel="20" costtype="-1" costnum="0" attckstyle="1,2,3"
      dragonattckstyle="4" kingattckstyle="5,6,7" hp="1000" dragonhp="2000" dragonkinghp="5000"/>
    <DragonCave level="2" openlevel="30" costtype="0" costnum="500" attckstyle="1,4"
      dragonattckstyle="4" hp="2000" dragonhp="4000"/>
    <DragonCave level="3" openlevel="30" costtype="1" costnum="50" attckstyle="1" hp="0"/>
    <DragonCave level="4" openlevel="1" costtype="0" costnum="0" attckstyle="1"/>
  </DragonCaves>
  <DragonAttacks>
    <DragonAttack style="1" consumetype="0" consumevalue="2" dropnum="3"
      item="12010001,12040001,-1|12040002" itemrate="50,50,50|5"/>
    <DragonAttack style="2" consumetype="1" consumevalue="12010001" consumenum="3" dropnum="4"
      item="12040001,12040002,12010001" itemrate="10,20,0"/>
    <DragonAttack style="3" consumetype="0" consumevalue="5" item="12040002" itemrate="5"/>
    <DragonAttack style="4" consumetype="0" consumevalue="10" item="12040002" itemrate="5"/>
    <DragonAttack style="5" consumetype="0" consumevalue="10"/>
    <DragonAttack style="6" consumetype="0" consumevalue="10"/>
    <DragonAttack style="7" consumetype="0" consumevalue="10"/>
  </DragonAttacks>
</Config>)";
}

// The language texts these tests read, each the id in brackets where the wording is free.
inline const char* dragonLang() {
  return R"(<Language><Langs>
  <Lang id="1"><text>银币</text></Lang><Lang id="2"><text>元宝</text></Lang>
  <Lang id="29"><text>物品</text></Lang><Lang id="11"><text>声望</text></Lang>
  <Lang id="15"><text>人物经验</text></Lang><Lang id="16"><text>宠物经验</text></Lang>
  <Lang id="8"><text>体力</text></Lang><Lang id="28"><text>牌魂</text></Lang>
  <Lang id="39"><text>[39]</text></Lang><Lang id="40"><text>[40]</text></Lang>
  <Lang id="700"><text>[700]</text></Lang><Lang id="703"><text>[703]</text></Lang>
  <Lang id="1009"><text>[1009]</text></Lang><Lang id="1018"><text>龙王</text></Lang>
  <Lang id="1380"><text>[1380]</text></Lang><Lang id="1381"><text>[1381]</text></Lang>
  <Lang id="1382"><text>[1382:$&lt;1&gt;]</text></Lang><Lang id="1400"><text>龙穴$&lt;1&gt;</text></Lang>
  <Lang id="1401"><text>[1401]</text></Lang><Lang id="1402"><text>[1402]</text></Lang>
  <Lang id="1403"><text>[1403]</text></Lang>
  <Lang id="1404"><text>[1404:$&lt;1&gt;$&lt;2&gt;$&lt;3&gt;]</text></Lang>
  <Lang id="1405"><text>小龙$&lt;1&gt;</text></Lang><Lang id="1406"><text>巨龙$&lt;1&gt;</text></Lang>
  <Lang id="1410"><text>[1410]</text></Lang><Lang id="1439"><text>[1439]</text></Lang>
  <Lang id="1440"><text>[1440]</text></Lang><Lang id="1445"><text>[1445]</text></Lang><Lang id="1447"><text>[1447]</text></Lang>
  <Lang id="1452"><text>[1452]</text></Lang><Lang id="1453"><text>[1453]</text></Lang>
  <Lang id="1430"><text>[1430]</text></Lang><Lang id="1431"><text>[1431]</text></Lang>
  <Lang id="1435"><text>[1435]</text></Lang><Lang id="1436"><text>[1436]</text></Lang>
  <Lang id="1437"><text>[1437]</text></Lang><Lang id="1438"><text>[1438]</text></Lang>
</Langs></Language>)";
}

// The dragon pushes as the server writes them.
class DragonBody : public support::BodyWriter<DragonBody> {
 public:
  // Push 794: eleven open flags, then the current cave with its dragon.
  DragonBody& caves(const std::vector<int>& flags, int level, int state, int hp) {
    for (std::size_t i = 0; i < 11; ++i) i32(i < flags.size() ? flags[i] : 0);
    return i32(level).i32(state).i32(hp);
  }
  // Push 793 with up to six awards (kind, value, count); the other slots are empty.
  DragonBody& message(int owner, int flag, const std::string& guid, const std::string& name,
                      const std::vector<std::array<int, 3>>& awards) {
    i32(owner).i32(flag).guid(guid);
    std::string field = name;
    field.resize(32, '\0');
    for (const char c : field) i8(static_cast<std::int8_t>(c));
    for (std::size_t i = 0; i < 6; ++i) {
      const std::array<int, 3> award = i < awards.size() ? awards[i] : std::array<int, 3>{0, -1, 0};
      i32(award[0]).i32(award[1]).i32(award[2]);
    }
    return *this;
  }
  // Push 795: ninety slots, item `tableId` at the given slots and kind 1 elsewhere.
  DragonBody& drops(const std::vector<int>& slots, int tableId) {
    for (int slot = 0; slot < 90; ++slot) {
      const bool item = std::find(slots.begin(), slots.end(), slot) != slots.end();
      i32(item ? 0 : 1).i32(item ? tableId : 7).i32(item ? 2 : 9);
    }
    return *this;
  }
};

// The dragon model and rules over the loaded rows and texts, the own player of level 30 with
// 100 coins and 10 ingots, a connection to the scripted server.
class DragonFixture : public shell::testing::WindowFixture {
 protected:
  DragonFixture() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(dragonConfig());
    items::ItemType::init();
    DragonCavesType::init();
    DragonAttackType::init();
    core::LangManager::init(platform::Xml::parse(dragonLang()));
    data.registerTables();
    auto player = data.player();
    player->playerId = kOwnGuid;
    player->level = 30;
    player->roleInfo.money = 100;
    player->roleInfo.gold = 10;
    ctrl.playerCtrl()->ownData = player;
    useAmounts([this] {
      const auto& info = data.player()->roleInfo;
      return core::View::PlayerAmounts{static_cast<std::uint32_t>(info.money),
                                       static_cast<std::uint32_t>(info.gold), 0};
    });
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }

  std::shared_ptr<DragonData> model() { return data.dragon(); }
  // The pop-up tips shown so far, without the tip's own markup.
  std::vector<std::string> shownTips() const {
    std::vector<std::string> out;
    for (const std::string& tip : tips) out.push_back(std::regex_replace(tip, std::regex("<[^>]*>"), ""));
    return out;
  }
  void push(const core::ActionRecord& record, const DragonBody& body) {
    support::pushReply(loop, data, game, record, body.bytes());
  }
  // The dragon requests sent since the last call, as their ints.
  std::vector<std::vector<std::int32_t>> sent() {
    std::vector<std::vector<std::int32_t>> out;
    for (support::Request& request : support::requestsBefore(
             loop, data, game, character::Mod_Home::HOME_UPLEVEL, {999})) {
      if (request.number != Mod_Dragon::COMMON_ACTION.protocol_req) continue;
      out.push_back(support::bodyInts(request));
    }
    return out;
  }

  support::FakeGameServer game;
};

}  // namespace loot::testing
