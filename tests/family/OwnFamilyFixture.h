#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "core/utils/LangManager.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyEventView.h"
#include "family/FamilyEvents.h"
#include "family/FamilyLang.h"
#include "family/FamilyLevelConfig.h"
#include "family/FamilyPermissonConfig.h"
#include "family/MyFamily.h"
#include "family/MyFamilyView.h"
#include "launcher/Config.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "support/BodyWriter.h"
#include "support/ReplyFrame.h"

namespace family::testing {

// The family replies as the server writes them.
class FamilyBody : public support::BodyWriter<FamilyBody> {
 public:
  // A zero-filled text field of that width.
  FamilyBody& text(const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    for (char c : field) i8(static_cast<unsigned char>(c));
    return *this;
  }
};

struct Detail {
  std::string name = "天下第一";
  int logo = 3;
  std::string leader = "0000000100000001";  // the player
  std::string leaderName = "族长甲";
  int members = 5;
  int level = 1;
  std::uint32_t exp = 40;
  int rank = 6;  // from 0
  std::string placard = "本周六家族战";
  std::string groupId = "123456";
  int city = 9;
  int guardLevel = 0;
};

struct Member {
  std::string guid;
  std::string name;
  int post = Family::MEMBER;
  std::uint32_t offline = 0;
};

struct Event {
  std::uint32_t time = 0;
  std::string content;
};

// The own family window and its event log over their stand-in movies, with the HUD, the
// family configuration and texts, and the protocol tables on a loopback connection to the
// scripted server. The player belongs to the family kFamily.
class OwnFamilyFixture : public hud::testing::ToolbarFixture {
 protected:
  static constexpr const char* kFamily = "00000000000000f1";
  // Experience a level needs: level 1 100, level 2 300, level 3 a row of 0, level 4 no row.
  // Masks: the leader every bit, an elder the notice (11), a member the group number (13).
  static constexpr const char* kConfig = R"(<Config>
    <FamilyConfigs><FamilyConfig id="0" logocost="50" renamecost="100"/></FamilyConfigs>
    <FamilyLevelUps>
      <FamilyLevelUp level="1" levelupexp="100"/>
      <FamilyLevelUp level="2" levelupexp="300"/>
      <FamilyLevelUp level="3" levelupexp="0"/>
    </FamilyLevelUps>
    <FamilyPermissions>
      <FamilyPermission id="1" permission="8192"/>
      <FamilyPermission id="2" permission="2048"/>
      <FamilyPermission id="3" permission="131071"/>
    </FamilyPermissions>
  </Config>)";
  static constexpr const char* kTexts = R"(<Language><Langs>
    <Lang id="17"><text><![CDATA[确定]]></text></Lang>
    <Lang id="18"><text><![CDATA[取消]]></text></Lang>
    <Lang id="26"><text><![CDATA[提示]]></text></Lang>
    <Lang id="715"><text><![CDATA[元宝不足]]></text></Lang>
    <Lang id="1773"><text><![CDATA[该玩家不在线]]></text></Lang>
    <Lang id="4079"><text><![CDATA[点击输入家族公告]]></text></Lang>
    <Lang id="4080"><text><![CDATA[点击输入群号]]></text></Lang>
    <Lang id="4101"><text><![CDATA[确定将$<1>降为成员吗？]]></text></Lang>
    <Lang id="4102"><text><![CDATA[确定将$<1>任命为长老吗？]]></text></Lang>
    <Lang id="4103"><text><![CDATA[确定将族长转让给$<1>吗？]]></text></Lang>
    <Lang id="4104"><text><![CDATA[确定将$<1>逐出家族吗？]]></text></Lang>
    <Lang id="4105"><text><![CDATA[确定退出家族吗？]]></text></Lang>
    <Lang id="4106"><text><![CDATA[确定发布家族公告吗？]]></text></Lang>
    <Lang id="4107"><text><![CDATA[确定解散家族吗？]]></text></Lang>
    <Lang id="4108"><text><![CDATA[族长不能退出家族]]></text></Lang>
    <Lang id="4245"><text><![CDATA[没有权限]]></text></Lang>
    <Lang id="4246"><text><![CDATA[更换族徽需要$<1>元宝，确定吗？]]></text></Lang>
  </Langs></Language>)";

  OwnFamilyFixture()
      : hud::testing::ToolbarFixture({"myfamily", "family_event", "mingpai_effect/button_effect",
                                      "family_person", "familyrecruit", "familyname", "family_kt",
                                      "familyselsign", "donate", "familyClifford"}) {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    FamilyConfig::init();
    FamilyLevelConfig::init();
    FamilyPermissonConfig::init();
    core::LangManager::init(platform::Xml::parse(kTexts));
    data.player()->roleInfo.familyid = kFamily;
    data.player()->roleInfo.gold = 1000;
    hud();
  }
  ~OwnFamilyFixture() override {
    view->myFamily()->clear();
    view->familyEvent()->clear();
  }

  std::shared_ptr<MyFamilyView> own() { return view->myFamily(); }
  std::shared_ptr<MyFamily> window() { return own()->layoutObject(); }
  std::shared_ptr<FamilyEvents> log() { return view->familyEvent()->layoutObject(); }

  static std::vector<std::uint8_t> detail(const Detail& d) {
    FamilyBody body;
    body.guid(kFamily).text(d.name, 32).i32(d.logo).i32(0).guid(d.leader).guid(d.leader);
    body.text(d.leaderName, 32).i32(d.members).i32(0).i32(d.level).i32(static_cast<int>(d.exp));
    body.i32(0).i32(d.rank).i32(0).i32(0).i32(0).text(d.placard, 256).text(d.groupId, 32);
    body.i32(d.city).i32(d.guardLevel);
    return support::replyFrame(773, body.bytes());
  }
  static std::vector<std::uint8_t> memberList(const std::vector<Member>& members) {
    FamilyBody body;
    body.guid(kFamily);
    for (std::size_t slot = 0; slot < 30; ++slot) {
      const Member empty{"ffffffffffffffff", ""};
      const Member& m = slot < members.size() ? members[slot] : empty;
      body.guid(m.guid).text(m.name, 32).i32(1).i32(m.post).i32(30);
      for (int field = 0; field < 7; ++field) body.i32(field < 5 ? 0 : -1);
      body.i32(static_cast<int>(m.offline));
    }
    return support::replyFrame(780, body.bytes());
  }
  static std::vector<std::uint8_t> eventList(const std::vector<Event>& events) {
    FamilyBody body;
    body.i32(static_cast<int>(events.size()));
    for (const Event& e : events) body.i32(0).i32(static_cast<int>(e.time)).text(e.content, 100);
    return support::replyFrame(774, body.bytes());
  }
  static std::vector<std::uint8_t> result(int code, int param = 0) {
    FamilyBody body;
    body.i32(code).i32(param).i32(0).i32(0);
    return support::replyFrame(771, body.bytes());
  }
  // The player and another member, with the player at that post.
  static std::vector<Member> withPlayerAs(int post) {
    return {{kOwnGuid, "自己", post}, {"0000000100000002", "乙", Family::MEMBER}};
  }

  // Opens the window and answers its two requests; the window has drawn the reply.
  void open(const Detail& d = {}, int post = Family::LEADER) {
    own()->show();
    ASSERT_EQ(sentOf(770, 2).size(), 2u);
    ASSERT_TRUE(waitFor([&] { return own()->inStage(); }));
    // The window shows its event log as soon as it is built, loading its movie the first time.
    ASSERT_TRUE(waitFor([&] { return log() != nullptr; }));
    answer(d, post);
    server.clearReceived();
  }
  void answer(const Detail& d, int post) {
    server.send(detail(d));
    server.send(memberList(withPlayerAs(post)));
    ASSERT_TRUE(waitFor([&] {
      const FamilyPtr family = Family::SelfFamily();
      return family && family->Name == d.name && family->Level == d.level && family->exp == d.exp &&
             family->placard == d.placard && Family::selfpos() == post;
    }));
  }
  // Sends a reply and waits until the model's result says it was read.
  void sendResult(int code, int param = 0) {
    server.send(result(code, param));
    ASSERT_TRUE(waitFor([&] { return Family::OPERATOR_RESULT() == code; }));
  }

  platform::TextFieldPtr text(const std::string& name) {
    return std::dynamic_pointer_cast<platform::TextField>(window()->getChild(name));
  }
  platform::TextFieldPtr notice() {
    return std::dynamic_pointer_cast<platform::TextField>(own()->getControlByName("_TxtNotice"));
  }
  static void tap(const platform::DisplayObjectPtr& target) {
    ASSERT_TRUE(target);
    target->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  }
  void tapChild(const std::string& name) { tap(own()->getControlByName(name)); }
  // The last pop-up tip names this text.
  bool lastTipHas(const std::string& text) const {
    return !tips.empty() && tips.back().find(text) != std::string::npos;
  }
  // The message box is up and shows this text.
  std::string alertText() {
    if (!view->alert()->boxVisible()) return "(no box)";
    const auto field = std::dynamic_pointer_cast<platform::TextField>(
        view->alert()->alert()->getChild("_content"));
    return field ? field->text() : "(no text)";
  }
  void answerAlert(const char* button) { tap(view->alert()->alert()->getChild(button)); }

  // The requests of that number the server has read, once `count` of them are there (or the
  // wait ran out).
  std::vector<support::Request> sentOf(int number, std::size_t count) {
    std::vector<support::Request> found;
    while (true) {
      // Taken before the scan, so bytes that come during it end the wait at once.
      const std::size_t seen = server.receivedSize();
      found.clear();
      for (auto& request : support::splitRequests(server.received())) {
        if (request.number == number) found.push_back(std::move(request));
      }
      if (found.size() >= count) return found;
      if (!server.waitForBytes(loop, seen + 1)) return found;
    }
  }
  // The operation packets the server has read, as their operation codes, waiting for `count`.
  std::vector<int> operations(std::size_t count) {
    std::vector<int> codes;
    for (auto& request : sentOf(770, count)) {
      request.body.setEndian(platform::Endian::Little);
      codes.push_back(request.body.readInt());
    }
    return codes;
  }
  // Nothing was sent before a marker request that the test sends itself (the own
  // applications), which the server then reads as its first and only request.
  void expectNothingSentBefore() {
    Family::RequestApplyList();
    ASSERT_EQ(sentOf(770, 1).size(), 1u);
    auto all = support::splitRequests(server.received());
    ASSERT_EQ(all.size(), 1u);
    all[0].body.setEndian(platform::Endian::Little);
    EXPECT_EQ(all[0].body.readInt(), 25);
    server.clearReceived();
  }
};

}  // namespace family::testing
