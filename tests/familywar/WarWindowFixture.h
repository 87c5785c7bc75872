/*
 * Sets up a logged-in player with the family war module connected to a scripted server, so that
 * tests can push messages and read the requests sent back. The constructor wires view, model and
 * controller, loads texts and stakes, registers the handlers and connects last. Pushes then travel
 * through the connection to the model, and sent returns what the client wrote. The silver and gold
 * fields stand for the player's purse.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarBodies.h"
#include "WindowFixture.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/LangManager.h"
#include "family/FamilyConfig.h"
#include "familywar/Mod_FamilyWar.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace familywar::testing {

// The bracket window and the bet dialog over their built stand-in movies, with module 23 on a
// loopback connection to the scripted server. Rounds 1 to 3 have stake rows (round 2: 2万
// silver or 20 ingots); rounds 4 and 5 have none.
class WarWindowFixture : public shell::testing::WindowFixture {
 protected:
  static constexpr const char* kConfig =
      "<Config><Familybets>"
      "<Familybet id=\"1\" money=\"1\" gold=\"10\"/><Familybet id=\"2\" money=\"2\" gold=\"20\"/>"
      "<Familybet id=\"3\" money=\"5\" gold=\"50\"/>"
      "</Familybets></Config>";
  static constexpr const char* kLang =
      "<Language><Langs>"
      "<Lang id=\"1\"><text>银币</text></Lang><Lang id=\"2\"><text>元宝</text></Lang>"
      "<Lang id=\"17\"><text>确定</text></Lang><Lang id=\"18\"><text>取消</text></Lang>"
      "<Lang id=\"715\"><text>元宝不足</text></Lang><Lang id=\"718\"><text>银币不足</text></Lang>"
      "<Lang id=\"4052\"><text>已结束</text></Lang><Lang id=\"4190\"><text>轮空</text></Lang>"
      "<Lang id=\"4192\"><text>未开16</text></Lang><Lang id=\"4193\"><text>未开8</text></Lang>"
      "<Lang id=\"4194\"><text>未开4</text></Lang><Lang id=\"4195\"><text>未开2</text></Lang>"
      "<Lang id=\"4196\"><text>未开1</text></Lang><Lang id=\"4197\"><text>竞猜中</text></Lang>"
      "<Lang id=\"4198\"><text>比赛中</text></Lang><Lang id=\"4199\"><text>等级</text></Lang>"
      "<Lang id=\"4200\"><text>人数</text></Lang><Lang id=\"4201\"><text>奖池</text></Lang>"
      "<Lang id=\"4202\"><text>万</text></Lang>"
      "</Langs></Language>";
  // Request frames: the header and the body.
  static constexpr std::size_t kGuessFrame = 7 + 20 + 1 + 4;
  // Comes to 47 bytes, and the guess frame above to 32; such totals tell sent how much to wait
  // for. The 20 is the GUID width that readGuid consumes.
  static constexpr std::size_t kViewFrame = 7 + 20 + 20;

  WarWindowFixture() {
    for (const char* stem : {"family_war_betting", "family_guess"}) packMovie(stem);
    view->init(&model, &ctrl);
    // The qualified name picks the base class's init, whatever Data itself declares under that
    // name.
    model.DataBase::init(view.get(), &ctrl);
    ctrl.init(&model);
    ctrl.playerCtrl()->ownData = model.player();
    model.player()->playerId = kPlayer;
    core::LangManager::init(platform::Xml::parse(kLang));
    // The stakes have to be in place before FamilyConfig::init runs.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    family::FamilyConfig::init();
    Mod_FamilyWar::registerHandlers(model);
    // The lambda reads the fields at each call, so a test can change silver or gold midway and the
    // next check sees the new amount.
    useAmounts([this] {
      return core::View::PlayerAmounts{static_cast<std::uint32_t>(silver),
                                       static_cast<std::uint32_t>(gold), 0};
    });
    model.onConnect([] {});
    // A failed connection is reported but does not end the constructor, where the fatal gtest
    // assertions cannot be used.
    EXPECT_TRUE(support::connectClient(loop, model, game));
  }

  void push(const core::ActionRecord& record, const WarBody& body) {
    support::pushReply(loop, model, game, record, body.bytes());
  }
  // The bodies of the requests of that number, once `bytes` bytes have come.
  std::vector<platform::ByteArray> sent(int number, std::size_t bytes) {
    return support::sentBodies(loop, game, number, bytes);
  }
  void expectNothingSent() { support::expectNothingSent(loop, game); }
  // Reads all 20 bytes even when the GUID is shorter, which leaves the body at the next field. The
  // result ends at the first zero byte; with none, all 20 characters are kept.
  static std::string readGuid(platform::ByteArray& body) {
    std::string guid(20, '\0');
    for (char& c : guid) c = static_cast<char>(body.readByte());
    return guid.substr(0, guid.find('\0'));
  }

  static constexpr const char* kPlayer = "00000000000000a1";
  support::FakeGameServer game;
  // A reference to the shared instance, which the fixture does not own.
  core::Data& model = core::Data::getInstance(loop);
  // Both amounts cover the dearest stake row, 5万 silver or 50 ingots, so a test for too little
  // money has to lower them first.
  std::int64_t silver = 1'000'000;
  std::int64_t gold = 1000;
};

}  // namespace familywar::testing
