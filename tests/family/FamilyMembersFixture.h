#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyBodies.h"
#include "WindowFixture.h"
#include "core/protocols/FrameHeader.h"
#include "core/utils/LangManager.h"
#include "family/FamilyPermissonConfig.h"
#include "family/Mod_Family.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/Frames.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace family::testing {

// The replies the family windows hear, as the server writes them.
inline FamilyBody memberList(const std::string& family, const std::vector<Slot>& slots) {
  FamilyBody body;
  body.guid(family);
  for (std::size_t i = 0; i < 30; ++i) body.slot(i < slots.size() ? slots[i] : Slot{});
  return body;
}
// An operation result without a family GUID.
inline FamilyBody result(int code, int param = 0) {
  return FamilyBody().i32(code).i32(param).i32(0).i32(0);
}
inline FamilyBody invitation(const std::string& inviter, const std::string& family,
                             const std::string& guid, int level, int count) {
  return FamilyBody().text(inviter, 32).text(family, 32).guid(guid).i32(level).i32(count);
}

// The family windows over their built stand-in movies, the own player in family A, the family texts
// and permission rows, and a loopback connection to the scripted server with every protocol table
// bound.
class FamilyMembersFixture : public shell::testing::WindowFixture {
 protected:
  static constexpr const char* kFamily = kFamilyA;
  static constexpr const char* kMe = kOwn;

  FamilyMembersFixture() {
    for (const char* stem : {"chat", "family_person", "familyrecruit", "familyInvite",
                             "familyInviteJoin", "donate", "familyClifford"})
      packMovie(stem);
    core::LangManager::init(platform::Xml::parse(kLang));
    // The family model reaches the run's data root, so the windows stand on it too.
    view->init(&root, &ctrl);
    root.DataBase::init(view.get(), &ctrl);
    ctrl.playerCtrl()->ownData = root.player();
    ctrl.playerCtrl()->ownData->playerId = kMe;
    ctrl.playerCtrl()->ownData->roleInfo.familyid = kFamily;
    EXPECT_TRUE(loadResources({"Chat", "ToolBar"}));
    root.registerTables();
    EXPECT_TRUE(support::connectClient(loop, root, game));
  }
  ~FamilyMembersFixture() override {
    core::LangManager::reset();
    view.reset();
    core::Data::destroyInstance();
  }

  // The permission masks of the four posts, applicant first.
  void permissions(std::uint32_t applicant, std::uint32_t member, std::uint32_t elder,
                   std::uint32_t leader) {
    std::string xml = "<Config><FamilyPermissions>";
    const std::uint32_t masks[] = {applicant, member, elder, leader};
    for (int post = 0; post < 4; ++post) {
      xml += "<FamilyPermission id=\"" + std::to_string(post) + "\" permission=\"" +
             std::to_string(masks[post]) + "\"/>";
    }
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(xml + "</FamilyPermissions></Config>");
    FamilyPermissonConfig::init();
  }
  static std::uint32_t bits(std::initializer_list<int> list) {
    std::uint32_t mask = 0;
    for (int bit : list) mask |= 1u << bit;
    return mask;
  }

  // Sends the record's reply and returns once the client has read it and run its listeners.
  void push(const core::ActionRecord& record, const FamilyBody& body) {
    support::pushReply(loop, root, game, record, body.bytes());
  }

  // The requests of that number sent since the last call, awaited by the bytes they take.
  std::vector<platform::ByteArray> sent(int number, std::size_t bytes) {
    return support::sentBodies(loop, game, number, bytes);
  }
  // Lets the repeat guard of every request pass again.
  void pastRepeatGuard() { loop.advance(201); }
  // What the window layer leaves once its delayed layout after a close has run.
  support::Leftovers settledLeftovers() {
    pastRepeatGuard();
    return support::leftovers(*stage);
  }

  static constexpr const char* kLang = R"(<Language><Langs>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
      <Lang id="1191"><text><![CDATA[查看信息]]></text></Lang>
      <Lang id="1192"><text><![CDATA[加为好友]]></text></Lang>
      <Lang id="4075"><text><![CDATA[转让族长]]></text></Lang>
      <Lang id="4076"><text><![CDATA[任命长老]]></text></Lang>
      <Lang id="4077"><text><![CDATA[降为成员]]></text></Lang>
      <Lang id="4078"><text><![CDATA[逐出家族]]></text></Lang>
      <Lang id="4203"><text><![CDATA[正在加载申请列表]]></text></Lang>
      <Lang id="4240"><text><![CDATA[$<1>邀请你加入家族【$<2>】]]></text></Lang>
      <Lang id="4241"><text><![CDATA[家族：$<1> 等级：$<2> 人数：$<3> 活跃：$<4>]]></text></Lang>
      <Lang id="4274"><text><![CDATA[招收成功]]></text></Lang>
      <Lang id="4422"><text><![CDATA[邀请已发送]]></text></Lang>
    </Langs></Language>)";

  support::FakeGameServer game;
  core::Data& root = core::Data::getInstance(loop);
};

}  // namespace family::testing
