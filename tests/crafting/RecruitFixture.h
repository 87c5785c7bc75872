#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetType.h"
#include "character/PlayerData.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "support/ReplyFrame.h"

namespace crafting::testing {

// The windows' fixture with the home and player tables bound, both recruit movies and the
// toolbar's page buttons loaded, and five offers: pos 0 pet 11 (level 10, reputation 100, 500
// coins), pos 1 pet 12 (level 20, free), pos 2 pet 13 (level 10, reputation 300, 200 coins),
// pos 3 pet 1 (level 1, no price), pos 4 pet 14 (level 30). The player is at level 20 with
// 120 reputation and 300 coins, so the list reads 12, 13, 11, 1.
class RecruitFixture : public shell::testing::HudFixture {
 protected:
  RecruitFixture() {
    for (const char* stem : {"pet_recruit_phone", "pet_recruit"}) packMovie(stem);
    core::Mod::Modules().at(character::Mod_Player::MODULE).bind(data);
    core::Mod::Modules().at(character::Mod_Home::MODULE).bind(data);
    ctrl.init(&data);
    ctrl.playerCtrl()->ownData = data.player();
    player().playerId = kPlayerId;
    player().roleInfo.level = 20;
    player().roleInfo.currentReputation = 120;
    player().roleInfo.money = 300;
    useAmounts([this] {
      return core::View::PlayerAmounts{.money =
                                           static_cast<std::uint32_t>(player().roleInfo.money)};
    });
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    character::PetType::init();
    core::LangManager::init(platform::Xml::parse(kLang));
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }

  character::PlayerData& player() { return *data.player(); }

  // Sends the frame and waits until it is routed, its reader taking or refusing it.
  void push(const core::ActionRecord& record, const platform::ByteArray& body) {
    const std::uint64_t routed = data.framesRouted();
    game.send(support::replyFrame(record.protocol_res, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return data.framesRouted() > routed; }));
  }
  // Push 598 of one pair (mode 0) or of a list (mode -1).
  static platform::ByteArray statePush(const std::vector<std::pair<int, int>>& pairs, bool list) {
    platform::ByteArray body = littleEndian();
    body.writeByte(list ? -1 : 0);
    if (list) body.writeByte(static_cast<int>(pairs.size()));
    for (const auto& [position, state] : pairs) {
      body.writeByte(position);
      body.writeInt(state);
    }
    return body;
  }
  // The requests the client sent so far, emptying the record.
  std::vector<support::Request> sentRequests() {
    loop.advance(201);  // past the repeat guard of what follows
    data.call(character::Mod_Player::RequestActiveValue, {}, {}, false);
    const auto markerLast = [](const std::vector<support::Request>& requests) {
      return !requests.empty() &&
             requests.back().number == character::Mod_Player::RequestActiveValue.protocol_req;
    };
    // One snapshot for the check and the size waited past: the server reads meanwhile. Each
    // wait returns as soon as more bytes came.
    auto got = game.received();
    auto requests = support::splitRequests(got);
    while (!markerLast(requests) && game.waitForBytes(loop, got.size() + 1)) {
      got = game.received();
      requests = support::splitRequests(got);
    }
    EXPECT_TRUE(markerLast(requests));
    if (markerLast(requests)) requests.pop_back();
    game.clearReceived();
    return requests;
  }

  static constexpr const char* kConfig = R"(<Config>
  <PetAttrs>
    <PetAttr id="1" name="丁" professional="敏捷" refreshConfig="1" takeLevel="1" icon="d" effectAttackbyLevel="1" effectDefendbyLevel="1" effectHpbyLevel="9"/>
    <PetAttr id="11" name="甲" professional="法术" refreshConfig="1" takeLevel="10" icon="a" effectAttackbyLevel="3" effectDefendbyLevel="2" effectHpbyLevel="25"/>
    <PetAttr id="12" name="乙" professional="物理" refreshConfig="2" takeLevel="20" icon="b" effectAttackbyLevel="4" effectDefendbyLevel="3" effectHpbyLevel="30"/>
    <PetAttr id="13" name="丙" professional="防御" refreshConfig="1" takeLevel="10" icon="c" effectAttackbyLevel="2" effectDefendbyLevel="5" effectHpbyLevel="40"/>
    <PetAttr id="14" name="戊" professional="法术" refreshConfig="1" takeLevel="30" icon="e" effectAttackbyLevel="6" effectDefendbyLevel="6" effectHpbyLevel="60"/>
  </PetAttrs>
  <PetRecruits>
    <PetRecruit posId="0" tableId="11" condition="5" conditionValue="100" cost="5" costValue="500"/>
    <PetRecruit posId="1" tableId="12" condition="5" conditionValue="0" cost="5" costValue="0"/>
    <PetRecruit posId="2" tableId="13" condition="5" conditionValue="300" cost="5" costValue="200"/>
    <PetRecruit posId="3" tableId="1" condition="1" conditionValue="0" cost="5" costValue=""/>
    <PetRecruit posId="4" tableId="14" condition="5" conditionValue="0" cost="5" costValue="100"/>
  </PetRecruits>
  <PetRecruitFames>
    <PetRecruitFame id="1" value="0"/><PetRecruitFame id="2" value="100"/>
    <PetRecruitFame id="3" value="300"/><PetRecruitFame id="4" value="1000"/>
  </PetRecruitFames>
  <PetRandomAttrs>
    <PetRandomAttr id="1" attack="10,25,40" defense="5,12,20" hp="100,150,200" grow="60,80,100"/>
    <PetRandomAttr id="2" attack="1,2" defense="1,3" hp="1,4" grow="1,5"/>
  </PetRandomAttrs>
  <PetScores/><PetGrows/>
</Config>)";
  static constexpr const char* kLang =
      R"(<Language><Langs>)"
      R"(<Lang id="1"><text><![CDATA[银币]]></text></Lang>)"
      R"(<Lang id="718"><text><![CDATA[银币不足]]></text></Lang>)"
      R"(<Lang id="2325"><text><![CDATA[宠物栏已满]]></text></Lang>)"
      R"(<Lang id="3112"><text><![CDATA[携带等级：]]></text></Lang>)"
      R"(<Lang id="3142"><text><![CDATA[攻击：]]></text></Lang>)"
      R"(<Lang id="3143"><text><![CDATA[防御：]]></text></Lang>)"
      R"(<Lang id="3144"><text><![CDATA[生命：]]></text></Lang>)"
      R"(<Lang id="3145"><text><![CDATA[声望$<1>]]></text></Lang>)"
      R"(<Lang id="3146"><text><![CDATA[还需要$<1>声望]]></text></Lang>)"
      R"(</Langs></Language>)";
};

}  // namespace crafting::testing
