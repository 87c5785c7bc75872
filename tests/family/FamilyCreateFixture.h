#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FamilyBodies.h"
#include "WindowFixture.h"
#include "core/mvc/connection/DataListener.h"
#include "core/utils/LangManager.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyPermissonConfig.h"
#include "family/Mod_Family.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "shell/wordfilter/ShieldStr.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace family::testing {

// The creation window, the logo picker, the rename and group-number dialogs over their built
// stand-in movies, with module 19 bound on a loopback connection to the scripted server, the
// family's configuration row 0 (level 10, 100 ingots to create, 50 to rename) and the posts'
// permissions (the elder may rename, the member may not). The windows and the family model
// share the run's data root, which the model reaches as the instance.
class FamilyCreateFixture : public shell::testing::WindowFixture {
 protected:
  static constexpr const char* kPlayerId = "p-0001";
  static constexpr int kLevel = 10;
  static constexpr int kCostGold = 100;
  static constexpr int kRenameCost = 50;
  static constexpr const char* kFamily = kFamilyA;
  static constexpr const char* kNoFamily = kNone;

  FamilyCreateFixture() {
    for (const char* stem :
         {"familycreate", "familyselsign", "familyname", "family_kt", "myfamily", "family_event"})
      packMovie(stem);
    view->init(&model, &ctrl);
    model.DataBase::init(view.get(), &ctrl);
    ctrl.playerCtrl()->ownData = model.player();
    model.player()->playerId = kPlayerId;
    core::LangManager::init(platform::Xml::parse(kLang));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    FamilyPermissonConfig::init();
    FamilyConfig::init();
    Mod_Family::registerHandlers(model);
    shell::ShieldStr::getInstance().unCompress1("坏蛋", "||");
    useAmounts([this] {
      return core::View::PlayerAmounts{0, static_cast<std::uint32_t>(role().gold), 0};
    });
    role().familyid = kNoFamily;
    role().level = kLevel;
    role().gold = kCostGold;
    Family::AddOperatorPatch(m_countResults);
    model.patch(Mod_Family::MEMBERLIST, core::DataListener([this] { ++m_memberLists; }));
    model.onConnect([] {});
    EXPECT_TRUE(support::connectClient(loop, model, game));
  }
  ~FamilyCreateFixture() override {
    Family::CancelOperatorPatch(m_countResults);
    view.reset();
  }

  character::PlayerRoleInfo& role() { return *ctrl.playerCtrl()->roleInfo(); }

  // The server's operation result, once the client has read it.
  void result(int code, const std::string& family = "") {
    const std::size_t before = m_results;
    FamilyBody body;
    body.i32(code).i32(0).i32(0).i32(0);
    if (code == 0) body.guid(family);
    game.send(support::replyFrame(771, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return m_results > before; }));
  }
  // Makes the player a member of kFamily at that post.
  void joinAt(int post) {
    role().familyid = kFamily;
    const std::size_t before = m_memberLists;
    FamilyBody body;
    body.guid(kFamily).slot({.guid = kPlayerId, .name = "成员", .post = post});
    for (int slot = 1; slot < Family::MAX_MEMBER_NUM + Family::APPLY_QUEUE_MAX_NUM; ++slot) {
      body.slot({});
    }
    game.send(support::replyFrame(780, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return m_memberLists > before; }));
  }
  bool lastTipIs(const std::string& title) const {
    return !tips.empty() && tips.back().find(">" + title + "<") != std::string::npos;
  }
  // The requests the client sent, waiting for that many bytes first, emptying the record.
  std::vector<support::Request> requests(std::size_t bytes) {
    EXPECT_TRUE(game.waitForBytes(loop, bytes));
    const auto sent = support::splitRequests(game.received());
    game.clearReceived();
    return sent;
  }
  // Nothing left for the server, even past the repeat guard.
  void expectNothingSent() { support::expectNothingSent(loop, game); }
  // Frame sizes of the operation packet: the 7-byte header and the body.
  static constexpr std::size_t kCreate = 7 + 40;
  static constexpr std::size_t kText = 7 + 36;
  static constexpr std::size_t kGuid = 7 + 24;

  static constexpr const char* kConfig =
      "<Config>"
      "<FamilyConfigs><FamilyConfig id=\"0\" level=\"10\" costgold=\"100\" applylevel=\"10\" "
      "renamecost=\"50\" logocost=\"20\"/></FamilyConfigs>"
      "<FamilyPermissions><FamilyPermission id=\"1\" permission=\"4\"/>"
      "<FamilyPermission id=\"2\" permission=\"7168\"/></FamilyPermissions>"
      "</Config>";
  static constexpr const char* kLang =
      "<Language><Langs>"
      "<Lang id=\"17\"><text>确定</text></Lang><Lang id=\"18\"><text>取消</text></Lang>"
      "<Lang id=\"715\"><text>元宝不足</text></Lang>"
      "<Lang id=\"4230\"><text>你已经加入了家族</text></Lang>"
      "<Lang id=\"4231\"><text>等级不足，无法创建家族</text></Lang>"
      "<Lang id=\"4233\"><text>家族名称须为1到6个字</text></Lang>"
      "<Lang id=\"4238\"><text>创建家族需要$&lt;1&gt;元宝</text></Lang>"
      "<Lang id=\"4243\"><text>改名需要$&lt;1&gt;元宝</text></Lang>"
      "<Lang id=\"4244\"><text>花费$&lt;1&gt;元宝把家族改名为$&lt;2&gt;吗？</text></Lang>"
      "<Lang id=\"4245\"><text>你没有这个权限</text></Lang>"
      "</Langs></Language>";

  support::FakeGameServer game;
  core::Data& model = core::Data::getInstance(loop);
  std::size_t m_results = 0;
  std::size_t m_memberLists = 0;
  core::DataListener m_countResults{[this] { ++m_results; }};
};

}  // namespace family::testing
