#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FamilyBodies.h"
#include "WindowFixture.h"
#include "core/mvc/window/Layout.h"
#include "core/utils/LangManager.h"
#include "core/utils/TimeData.h"
#include "family/FamilyConfig.h"
#include "family/FamilyItem.h"
#include "family/FamilySearch.h"
#include "family/FamilySearchView.h"
#include "family/FamilyViewInfo.h"
#include "family/FamilyViewInfoView.h"
#include "family/Mod_Family.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace family::testing {

// The family list and information windows over their stand-in movies, with the family table
// bound on the run's data root (which the family operations send through), connected over
// loopback to the scripted server; the family texts in the language table and an application
// level of 10 in the configuration. The player is level 30 and in no family.
class FamilySearchFixture : public shell::testing::WindowFixture {
 protected:
  using Bytes = support::FakeGameServer::Bytes;

  FamilySearchFixture() : net(core::Data::getInstance(loop)) {
    view->init(&net, &ctrl);
    net.DataBase::init(view.get(), &ctrl);
    Mod_Family::registerHandlers(net);
    ctrl.playerCtrl()->ownData = net.player();
    ctrl.playerCtrl()->ownData->playerId = "p-0001";
    net.onConnect([] {});
    EXPECT_TRUE(support::connectClient(loop, net, game));
    for (const char* stem : {"familysearch", "familyview"}) packMovie(stem);
    core::LangManager::init(platform::Xml::parse(kLang));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><FamilyConfigs><FamilyConfig id="0" applylevel="10"/></FamilyConfigs></Config>)");
    FamilyConfig::init();
    ctrl.playerCtrl()->ownData->roleInfo.level = 30;
    net.time()->currentTime = kServerTime;
    for (const auto& [number, record] : kReplies) {
      net.patch(*record, core::DataListener([this, number = number] { ++m_heard[number]; }));
    }
  }
  ~FamilySearchFixture() override {
    core::Layout::getInstance().delLayoutObject<FamilySearch>();
    core::Layout::getInstance().delLayoutObject<FamilyViewInfo>();
    view.reset();
    net.close();
  }

  std::shared_ptr<FamilySearchView> list() { return view->familysearch(); }
  std::shared_ptr<FamilySearch> listWindow() { return list()->layoutObject(); }
  std::shared_ptr<FamilyViewInfoView> info() { return view->familyinfoview(); }
  std::shared_ptr<FamilyViewInfo> infoWindow() { return info()->layoutObject(); }

  // Sends a reply and waits until its listeners have run.
  void reply(int number, const FamilyBody& body) {
    const int before = m_heard[number];
    game.send(support::replyFrame(number, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return m_heard[number] > before; })) << "reply " << number;
  }
  // The replies' bodies: a family list, a detail with a notice, a member list (the slots
  // given, then empty ones), the own applications, an operation result.
  static FamilyBody listBody(const std::vector<Row>& rows) {
    FamilyBody body;
    body.i32(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows) body.row(row);
    return body;
  }
  static FamilyBody detailBody(const Row& row, const std::string& placard = "") {
    return FamilyBody().detail(row, placard);
  }
  static FamilyBody membersBody(const std::string& family, const std::vector<Slot>& slots) {
    FamilyBody body;
    body.guid(family);
    for (std::size_t i = 0; i < 30; ++i) body.slot(i < slots.size() ? slots[i] : Slot{});
    return body;
  }
  static FamilyBody applicationsBody(const std::vector<std::string>& guids) {
    FamilyBody body;
    body.i32(static_cast<std::int32_t>(guids.size()));
    for (const std::string& guid : guids) body.guid(guid);
    return body;
  }
  // The four numbers, then the family GUID where the code carries one.
  static FamilyBody resultBody(int code, const std::string& family = "") {
    FamilyBody body;
    body.i32(code).i32(0).i32(0).i32(0);
    if (!family.empty()) body.guid(family);
    return body;
  }
  // Opens the list window, answering its two requests with these families and applications.
  void openList(const std::vector<Row>& rows, const std::vector<std::string>& applied = {}) {
    list()->show();
    EXPECT_EQ(operations(2 * kShort), (std::vector<int>{15, 25}));
    ASSERT_TRUE(waitFor([&] { return list()->inStage(); }));
    reply(772, listBody(rows));
    reply(784, applicationsBody(applied));
  }
  // Waits for the client's requests and returns them, emptying the record.
  Bytes takeSent(std::size_t count) {
    EXPECT_TRUE(game.waitForBytes(loop, count));
    Bytes sent = game.received();
    game.clearReceived();
    return sent;
  }
  // The requests the client sent (that many bytes), as the operation codes of their packets.
  std::vector<int> operations(std::size_t bytes) {
    std::vector<int> codes;
    for (support::Request& request : support::splitRequests(takeSent(bytes))) {
      EXPECT_EQ(request.number, 770);
      request.body.setEndian(platform::Endian::Little);
      codes.push_back(request.body.readInt());
    }
    return codes;
  }
  // Moves the manual clock past the repeat guard of the requests sent so far.
  void pastGuard() { loop.advance(core::DataBase::REPEAT_GUARD_MS + 1); }
  // Nothing went out before a marker request that this sends.
  bool nothingSent() {
    net.call(Mod_Family::CLIFFORD, {}, {}, false);
    EXPECT_TRUE(game.waitForBytes(loop, 7));
    const auto requests = support::splitRequests(takeSent(7));
    return requests.size() == 1 && requests[0].number == Mod_Family::CLIFFORD.protocol_req;
  }
  // The text of a child of the pane (or of one of its children, by path).
  static std::string textOf(const core::BaseSpritePane& pane, const char* name) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(pane.getChild(name));
    return field ? field->text() : "(no field)";
  }
  // The names the list shows, top to bottom.
  std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    for (const auto& row : listWindow()->rows()) names.push_back(textOf(*row, "_name"));
    return names;
  }
  bool lastTipIs(const std::string& title) const {
    return !tips.empty() && tips.back().find(">" + title + "<") != std::string::npos;
  }

  static constexpr std::uint32_t kServerTime = 1000;
  // Frame sizes: header and body of the operations with no field, a GUID, the apply.
  static constexpr std::size_t kShort = 7 + 4;
  static constexpr std::size_t kGuid = 7 + 24;
  static constexpr std::size_t kApply = 7 + 28;
  static constexpr std::size_t kSearch = 7 + 36;

  static inline const std::pair<int, const core::ActionRecord*> kReplies[] = {
      {771, &Mod_Family::OPERATOR_RESULT},
      {772, &Mod_Family::FAMILYLIST},
      {773, &Mod_Family::DETAIL},
      {780, &Mod_Family::MEMBERLIST},
      {784, &Mod_Family::ApplyList}};

  static constexpr const char* kLang =
      "<Language><Langs>"
      "<Lang id=\"4160\"><text>正在加载家族列表</text></Lang>"
      "<Lang id=\"4163\"><text>正在加载家族信息</text></Lang>"
      "<Lang id=\"4210\"><text>请输入要搜索的家族名称</text></Lang>"
      "<Lang id=\"4212\"><text>该家族暂不接受申请</text></Lang>"
      "<Lang id=\"4213\"><text>已申请</text></Lang><Lang id=\"4214\"><text>申请</text></Lang>"
      "<Lang id=\"4230\"><text>你已经加入了家族</text></Lang>"
      "<Lang id=\"4232\"><text>等级不足，无法申请加入家族</text></Lang>"
      "<Lang id=\"4253\"><text>该家族拒绝接受申请</text></Lang>"
      "<Lang id=\"4306\"><text>没有找到该家族</text></Lang>"
      "<Lang id=\"4312\"><text>你已被家族录取</text></Lang>"
      "</Langs></Language>";

  support::FakeGameServer game;
  core::Data& net;
  std::map<int, int> m_heard;
};

}  // namespace family::testing
