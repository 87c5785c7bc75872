/*
 * Plays the login from the first connection to the game screen or character creation, against a
 * scripted server. Connecting starts the load chain, which sends the Connect request once the
 * first resources are dealt with. The role list in the reply then decides the way: with a role the
 * client asks for the scene info and loads the toolbar set, without one it opens character
 * creation. Time is a manual loop plus a fixed wall clock, so a test has to advance the loop for
 * retries. The configuration, cookies and word filter are shared state that a test sets before it
 * connects.
 */
#include <cstring>

#include "StartupFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/protocols/Value.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "launcher/LoadView.h"
#include "launcher/LoginView.h"
#include "launcher/ServerType.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/Lzma.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/wordfilter/ShieldStr.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"

namespace launcher::testing {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using character::Mod_Player;

constexpr std::size_t kGateway = 128;
constexpr std::size_t kFrameHeader = 7;
// The fields add up as 40 + 4 + 20 + 4 + 16 + 40 = 124.
constexpr std::size_t kConnectBody = 124;
// Not a whole second on purpose: the request must carry 1700000000000, with the 123 ms cut off.
constexpr std::int64_t kNowMs = 1700000000123;

// A fixed-width text field, filled up with zero bytes. A longer value is cut at the width and then
// has no terminator.
Bytes text(const std::string& value, std::size_t size) {
  Bytes out(size, 0);
  std::memcpy(out.data(), value.data(), std::min(size, value.size()));
  return out;
}

// Lowest byte first, so 124 becomes 7C 00 00 00.
Bytes int32(std::int32_t value) {
  Bytes out(4);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return out;
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The reply to Connect: open id, an int32 and the account's roles.
Bytes connectReply(const std::vector<std::string>& roles) {
  Bytes body = join({text("player-1", 40), int32(0), int32(static_cast<int>(roles.size()))});
  for (const auto& role : roles) body = join({body, text(role, 20)});
  return support::replyFrame(Mod_Player::Connect.protocol_res, body);
}

Bytes sceneInfoReply(int town = 1001) {
  // The coordinates are copied as raw floats, in the byte order of the machine that runs the test.
  float x = 120.5f;
  float y = 64.f;
  Bytes xs(4), ys(4);
  std::memcpy(xs.data(), &x, 4);
  std::memcpy(ys.data(), &y, 4);
  return support::replyFrame(Mod_Player::GET_SCENE_INFO.protocol_res,
                             join({int32(4), int32(town), xs, ys}));
}

// The chain from the first connection, against the scripted server: the connection's
// callback opens the first load step, as the view root's show does.
class LoginSequenceTest : public StartupFixture {
 protected:
  LoginSequenceTest() {
    loop.setWallClock(std::make_unique<platform::FixedWallClock>(kNowMs));
    Config::applySettings({{"login_key", "0123456789ABCDEF0123456789ABCDEF"}});
    Config::Parameters() = {{"serverid", "4"}, {"uid", "Player-1"}};
    view->init(&data, &ctrl);
    data.DataBase::init(view.get(), &ctrl);
    Mod_Player::registerHandlers(data);
    // The callback is only registered here. Connecting is left to the test, which can change the
    // launch parameters first.
    data.onConnect([this] { view->getView<LoadView>()->show(); });
  }
  // The filter is one object for the whole process, so its words would otherwise leak into the
  // next test.
  ~LoginSequenceTest() override { shell::ShieldStr::getInstance().clear(); }

  // Connects and returns the body of the Connect request.
  Bytes connectBody() {
    data.connect("127.0.0.1", server.port());
    EXPECT_TRUE(server.waitForBytes(loop, kGateway + kFrameHeader + kConnectBody));
    const Bytes received = server.received();
    // A failed wait does not stop this method. The empty result makes the caller's size check fail
    // instead of reading past the end.
    if (received.size() < kGateway + kFrameHeader) return {};
    const Bytes header(received.begin() + kGateway, received.begin() + kGateway + kFrameHeader);
    // A header is three bytes followed by the body length as an int32, which is why the length
    // starts at offset 3.
    EXPECT_EQ(header, join({{100, 0, 1}, int32(kConnectBody)}));
    return Bytes(received.begin() + kGateway + kFrameHeader, received.end());
  }
  std::shared_ptr<InitLoadingView> screen() { return view->getView<InitLoadingView>(); }
  std::shared_ptr<LoginView> login() { return view->getView<LoginView>(); }

  core::Data data{loop};
  core::Controller& ctrl = core::Controller::getInstance();
  support::FakeGameServer server;
};

TEST_F(LoginSequenceTest, ConnectCarriesTheTimeTextAndTheSignature) {
  const Bytes body = connectBody();
  ASSERT_EQ(body.size(), kConnectBody);
  const Bytes expected =
      join({text("Player-1", 40), int32(4), text("ffffffffffffffff", 20), int32(0),
            text("1700000000000", 16), text("412d9e232a4e3dd35d1dd838b302acb3", 40)});
  EXPECT_EQ(body, expected);

  Cookie cookie("age_");
  EXPECT_EQ(cookie.getCookie("uid"), "Player-1");
  EXPECT_EQ(cookie.getCookie("serverid"), 4);
  EXPECT_EQ(cookie.getCookie("ip"), URI::domain());
  EXPECT_EQ(Config::USER_ID(), "Player-1");
  EXPECT_TRUE(screen()->inStage());
}

TEST_F(LoginSequenceTest, LaunchValuesGoUnchangedAndAnEmptyIdTakesTheStoredOne) {
  Cookie("age_").setCookie("uid", "stored-7");
  Config::Parameters() = {
      {"serverid", "4"}, {"uid", ""}, {"time", "12345678901234567890"}, {"mac", "given-mac"}};
  const Bytes body = connectBody();
  ASSERT_EQ(body.size(), kConnectBody);
  EXPECT_EQ(Bytes(body.begin(), body.begin() + 40), text("stored-7", 40));
  // The time field starts at 40 + 4 + 20 + 4 = 68 and holds 16 bytes, so the last four of the 20
  // digits are lost.
  EXPECT_EQ(Bytes(body.begin() + 68, body.begin() + 84), text("1234567890123456", 16));
  // A mac given at launch takes the place of the computed signature.
  EXPECT_EQ(Bytes(body.begin() + 84, body.end()), text("given-mac", 40));
}

TEST_F(LoginSequenceTest, EmptyIdSignsTheStoredIdItSends) {
  Cookie("age_").setCookie("uid", "stored-7");
  // Here uid is missing altogether, while the test before gives it empty; both fall back to the
  // cookie.
  Config::Parameters() = {{"serverid", "4"}};
  const Bytes body = connectBody();
  ASSERT_EQ(body.size(), kConnectBody);
  EXPECT_EQ(Bytes(body.begin(), body.begin() + 40), text("stored-7", 40));
  EXPECT_EQ(Bytes(body.begin() + 84, body.end()), text("fa248989da4be32dd8ad2cbe86b48da5", 40));
}

TEST_F(LoginSequenceTest, KnownAccountAsksForTheSceneInfoAndThenTheToolbarSet) {
  const std::string words = "bad||坏词";
  const auto packed = platform::Lzma::encodeAlone(words.data(), words.size());
  inPackage("shield.dat", std::string(packed.bytes.begin(), packed.bytes.end()));

  connectBody();
  EXPECT_TRUE(waitFor([] { return shell::ShieldStr::getInstance().isWord("坏词"); }));
  // This package has no language movie. The chain goes on without it, whereas a damaged one ends
  // the connection.
  EXPECT_FALSE(view->hasResource("Lang"));
  // Cleared so that the next wait counts the new request alone.
  server.clearReceived();

  server.send(connectReply({"old-role", "role-guid-1"}));
  ASSERT_TRUE(server.waitForBytes(loop, kFrameHeader + 20));
  // Of the two roles in the reply, the last one is used.
  EXPECT_EQ(server.received(), join({{95, 0, 1}, int32(20), text("role-guid-1", 20)}));
  EXPECT_TRUE(screen()->inStage());
  // With a role present the Connect listener stays registered; for a new account it is gone after
  // the reply.
  EXPECT_EQ(data.listenerCount(Mod_Player::MODULE, Mod_Player::Connect.action), 1u);

  server.send(sceneInfoReply());
  ASSERT_TRUE(waitFor([this] { return screen()->ready; }));
  const auto player = data.createObject<character::PlayerData>();
  EXPECT_EQ(player->townId, 1001);
  // 120.5 is cut to 120, and 120 * 0.75 = 90.
  EXPECT_EQ(player->avatarInfo->x(), 90);  // 120.5 design units, cut, in scene pixels
  EXPECT_FALSE(login()->firstLogin);
  EXPECT_FALSE(screen()->toolbarLoaded());
  // The toolbar set is not in this package: the chain stops there with the screen up.
  EXPECT_FALSE(screen()->started());
  EXPECT_TRUE(screen()->inStage());
}

TEST_F(LoginSequenceTest, KnownAccountEntersTheGameOnceTheToolbarSetHasLoaded) {
  for (const char* stem : {"toolbar", "map", "chat", "ma_jiang", "font"}) {
    // All five names get the same movie, since the test needs each load to succeed and not its
    // particular content.
    inPackage(std::string("assets/") + stem + URI::MOVIE_SUFFIX, readFile(VORN_TEST_STARTUP_MOVIE));
  }
  connectBody();
  server.send(connectReply({"role-guid-1"}));
  // Nothing was cleared since connecting, so the total covers both requests: 128 + 2 * 7 + 124 +
  // 20 = 286.
  ASSERT_TRUE(server.waitForBytes(loop, kGateway + 2 * kFrameHeader + kConnectBody + 20));
  server.clearReceived();

  server.send(sceneInfoReply());
  ASSERT_TRUE(waitFor([this] { return screen()->started(); }));
  EXPECT_FALSE(view->hasResource("Template"));
  EXPECT_TRUE(Config::GAME_CONFIG().ok());
  EXPECT_FALSE(screen()->toolbarLoaded());
  // The game screen's first request: the active values.
  const Bytes activeValue = {0x2E, 0x01, 1, 0, 0, 0, 0};
  ASSERT_TRUE(server.waitForBytes(loop, activeValue.size()));
  EXPECT_EQ(server.received(), activeValue);

  // A second scene-info reply starts nothing again.
  server.clearReceived();
  server.send(sceneInfoReply(1002));
  const auto player = data.createObject<character::PlayerData>();
  ASSERT_TRUE(waitFor([&player] { return player->townId == 1002; }));
  // Town 1002 proves that the reply was handled. The extra second lets any delayed step run before
  // the check that nothing was sent.
  loop.advance(1000);
  EXPECT_EQ(server.receivedSize(), 0u);
}

TEST_F(LoginSequenceTest, ABrokenTextMovieClosesTheConnectionAndTheNextOneLogsIn) {
  URI::setClientUrl(ResourceFixture::server.url("/mclient/"));
  inPackage(std::string("assets/lang") + URI::MOVIE_SUFFIX, "cut in half");
  data.connect("127.0.0.1", server.port());
  // Waits for the opening bytes alone, because no Connect frame follows them here.
  ASSERT_TRUE(server.waitForBytes(loop, kGateway));
  // The load's retries wait on the manual clock.
  ASSERT_TRUE(waitFor([&] {
    loop.advance(File::RETRY_DELAY_MS);
    return !data.connected();
  }));
  EXPECT_EQ(server.received().size(), kGateway) << "no Connect on a dead end";
  // The path of the bad movie is noted for download, so the next attempt gets the served copy
  // although the package still holds the damaged one.
  EXPECT_EQ(stored(std::string("resource.txt")), std::string("assets/lang") + URI::MOVIE_SUFFIX);

  serve(std::string("assets/lang") + URI::MOVIE_SUFFIX, readFile(VORN_TEST_STARTUP_MOVIE));
  // The received bytes must start afresh, as connectBody() reads the frame at a fixed offset from
  // the beginning.
  server.clearReceived();
  EXPECT_EQ(connectBody().size(), kConnectBody);
}

TEST_F(LoginSequenceTest, NewAccountOpensCharacterCreation) {
  int opened = 0;
  screen()->openRegister = [&opened] { ++opened; };
  connectBody();
  // Turned off first, so that the check below shows that leaving the loading screen restores
  // input.
  stage->setMouseChildren(false);

  server.send(connectReply({}));
  ASSERT_TRUE(waitFor([&opened] { return opened == 1; }));
  EXPECT_FALSE(login()->firstLogin);
  EXPECT_EQ(data.listenerCount(Mod_Player::MODULE, Mod_Player::Connect.action), 0u);
  EXPECT_FALSE(screen()->inStage());
  EXPECT_TRUE(stage->mouseChildren());
  EXPECT_FALSE(screen()->ready);
}

TEST_F(LoginSequenceTest, AReplyCutShortLeavesThePlayerAsItWasAndTheLoginFails) {
  connectBody();
  // The error box needs this resource, so the reply must not arrive before it has loaded.
  ASSERT_TRUE(waitFor([this] { return view->hasResource("Alert"); }));
  Bytes cut = connectReply({"role-guid-1", "role-guid-2"});
  // The body shrinks from 40 + 4 + 4 + 2 * 20 = 88 to 83 bytes. The role count still says 2, but
  // only 15 bytes of the second role are left.
  cut.resize(cut.size() - 5);
  cut[3] -= 5;  // the body length, so that the frame is whole but its second GUID is not
  // Sent in one piece, so the second frame is found only if the reader skips exactly the shortened
  // length of the first.
  server.send(join({cut, sceneInfoReply(1003)}));
  const auto player = data.createObject<character::PlayerData>();
  ASSERT_TRUE(waitFor([&player] { return player->townId == 1003; })) << "the next frame ran";
  EXPECT_EQ(player->logined, 0);
  // The first role was complete, yet nothing from the broken reply is kept.
  EXPECT_EQ(player->playerId, "");
  EXPECT_TRUE(view->alert()->boxVisible()) << "the reply's listener ran: the login failed";
  EXPECT_FALSE(screen()->inStage());
}

TEST_F(LoginSequenceTest, ABrokenCreationMovieSaysSoAndItsButtonLoadsAgain) {
  URI::setClientUrl(ResourceFixture::server.url("/mclient/"));
  const std::string path = std::string("assets/register") + URI::MOVIE_SUFFIX;
  inPackage(path, "cut in half");
  int opened = 0;
  screen()->openRegister = [&opened] { ++opened; };
  connectBody();
  server.send(connectReply({}));
  ASSERT_TRUE(waitFor([&] {
    // Each round releases the next retry; the box appears only after the load has given up.
    loop.advance(File::RETRY_DELAY_MS);
    return view->alert()->boxVisible();
  }));
  EXPECT_EQ(opened, 0);

  // Served before the click, because the button starts the load again at once.
  serve(path, readFile(VORN_TEST_STARTUP_MOVIE));
  view->alert()->alert()->getChild("_yes")->dispatchEvent(
      platform::Event(platform::MouseEvent::CLICK));
  ASSERT_TRUE(waitFor([&opened] { return opened == 1; }));
}

TEST_F(LoginSequenceTest, ReplyWithoutALoginStateShowsAnErrorInsteadOfTheScreen) {
  // The callback is called by hand without a connection, so the test loads what the screen and the
  // error box need.
  loadAssets({"Lang", "InitLoading", "Alert"});
  ServerType::formatLangData(*view);
  screen()->show();
  login()->connectCallback();  // the player model has no login state yet
  EXPECT_FALSE(screen()->inStage());
  EXPECT_TRUE(view->alert()->boxVisible());
}

}  // namespace
}  // namespace launcher::testing
