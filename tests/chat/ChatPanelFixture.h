#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "character/PlayerData.h"
#include "chat/ChatExt.h"
#include "chat/ChatView.h"
#include "chat/Mod_Chat.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "hud/FcuntionOpenType.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Cookie.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/storage/LocalDatabase.h"
#include "platform/text/TextField.h"
#include "support/BodyWriter.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "ui/ChatField.h"
#include "ui/ImageClass.h"
#include "ui/KitClasses.h"

namespace chat::testing {

constexpr const char* kLang = R"(<Language><Langs>
  <Lang id="17"><text><![CDATA[确定]]></text></Lang>
  <Lang id="18"><text><![CDATA[取消]]></text></Lang>
  <Lang id="23"><text><![CDATA[世界]]></text></Lang>
  <Lang id="25"><text><![CDATA[家族]]></text></Lang>
  <Lang id="26"><text><![CDATA[提示]]></text></Lang>
  <Lang id="1200"><text><![CDATA[欢迎来到聊天]]></text></Lang>
  <Lang id="1205"><text><![CDATA[发言太快]]></text></Lang>
  <Lang id="1225"><text><![CDATA[秒后才能再次展示]]></text></Lang>
</Langs></Language>)";

// A push 801 body, field by field.
class ChatBody : public support::BodyWriter<ChatBody> {
 public:
  // Exactly `width` bytes of the text, zero-filled.
  ChatBody& fixed(const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) i8(i < text.size() ? text[i] : 0);
    return *this;
  }
  // A line of the channel from the sender (none: "ffffffffffffffff").
  static ChatBody line(int channel, const std::string& text,
                       const std::string& uid = "ffffffffffffffff", const std::string& name = "",
                       int paramId = 0) {
    ChatBody body;
    body.i32(channel).i8(static_cast<int>(text.size()));
    for (char c : text) body.i8(c);
    body.i32(0).guid(uid).fixed(name, 32).i32(0).i32(paramId).guid("ffffffffffffffff").i8(0);
    return body;
  }
};

// The HUD and the chat panel over the built stand-in movies, the data root on a loopback
// connection to the scripted server, the manual clock.
class ChatPanelFixture : public launcher::testing::ResourceFixture {
 protected:
  static constexpr const char* kOwnGuid = "0000000100000001";
  static constexpr const char* kOwnName = "自己";

  ChatPanelFixture() : stage(std::make_shared<platform::Stage>(loop, 800, 480)) {
    hud::FcuntionOpenType::FunctionOpens_XML = {};
    launcher::URI::analyze();
    for (const char* stem : {"alert", "kit", "toolbar", "chat", "chat_win", "delay_message"}) {
      const std::string file = std::string("assets/") + stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::string(VORN_ASSET_DIR) + "/" + file));
    }
    launcher::Cookie::setDatabase(platform::LocalDatabase::open(dir / "cookies.sqlite"));
    auto game = platform::ApplicationDomain::create("game");
    ui::KitClasses::registerAll(*game);
    launcher::File::setGlobalApplicationDomain(game);
    view = std::make_unique<core::View>(stage.get());
    view->init(&data, &ctrl);
    ctrl.init(&data);
    data.DataBase::init(view.get(), &ctrl);
    data.registerTables();
    bool done = false;
    view->loadResources({"Alert", "ToolBar", "Chat"},
                        std::make_shared<core::LoadResponder>([&done] { done = true; }));
    EXPECT_TRUE(waitFor([&done] { return done; }));
    auto kit = launcher::File::create();
    kit->load("assets/kit" + std::string(launcher::URI::MOVIE_SUFFIX));
    EXPECT_TRUE(waitFor([&] { return kit->complete(); }));
    ui::ImageClass::installKit(kit->movie());
    core::LangManager::init(platform::Xml::parse(kLang));
    data.player()->playerId = kOwnGuid;
    data.player()->roleInfo.name = kOwnName;
    data.connect("127.0.0.1", server.port());
    EXPECT_TRUE(waitFor([this] { return data.connected(); }));
    EXPECT_TRUE(server.waitForBytes(loop, core::DataBase::GATEWAY_HEADER_SIZE));
    server.clearReceived();
    toolbar = view->toolbar();
    toolbar->init();
    stage->addChild(toolbar->content());
  }
  ~ChatPanelFixture() override { view.reset(); }

  std::shared_ptr<ChatView> chat() { return view->chat(); }
  ChatExt& panel() { return *view->chat()->layoutObject(); }
  std::shared_ptr<hud::ToolBar> toolbarLayout() {
    return std::dynamic_pointer_cast<hud::ToolBar>(toolbar->layout());
  }
  // The toolbar's one-line chat as shown.
  std::string oneLine() {
    return std::dynamic_pointer_cast<ui::ChatField>(toolbarLayout()->chatTextToolBar())
        ->textField()
        ->text();
  }

  // Pushes the line and waits until the panel's listener has run.
  void push(const ChatBody& body) {
    int routed = 0;
    const core::DataListener counted([&routed] { ++routed; });
    data.patch(Mod_Chat::RECEIVE_CHAT, counted);
    server.send(support::replyFrame(Mod_Chat::RECEIVE_CHAT.protocol_res, body.bytes()));
    EXPECT_TRUE(waitFor([&routed] { return routed > 0; }));
    data.cancelPatch(Mod_Chat::RECEIVE_CHAT, counted);
  }
  // Types the text into the panel's input.
  void type(const std::string& text) { panel().input()->setText(text); }

  // The chat requests the server has read, once `expected` have come (or after a short wait).
  std::vector<support::Request> sentLines(std::size_t expected) {
    // Each is 220 bytes: the 7-byte header and the 213-byte body.
    constexpr std::size_t kLineFrame = 220;
    server.waitForBytes(loop, expected * kLineFrame,
                        std::chrono::milliseconds(expected == 0 ? 100 : 2000));
    std::vector<support::Request> found;
    for (auto& request : support::splitRequests(server.received())) {
      if (request.number == Mod_Chat::SEND_CHAT.protocol_req) found.push_back(std::move(request));
    }
    return found;
  }
  // The text of a sent line: its 128-byte block without the zero fill.
  static std::string sentText(support::Request& request) {
    request.body.setPosition(4);
    std::string text = request.body.readUTFBytes(128);
    return text.substr(0, text.find('\0'));
  }
  static int sentChannel(support::Request& request) {
    request.body.setPosition(0);
    return request.body.readInt();
  }
  // Moves the manual clock on by whole seconds, one at a time.
  void seconds(int count) {
    for (int i = 0; i < count; ++i) loop.advance(1000);
  }

  std::shared_ptr<platform::Stage> stage;
  support::FakeGameServer server;
  core::Data data{loop};
  core::Controller& ctrl = core::Controller::getInstance();
  std::unique_ptr<core::View> view;
  std::shared_ptr<hud::ToolbarView> toolbar;
};

}  // namespace chat::testing
