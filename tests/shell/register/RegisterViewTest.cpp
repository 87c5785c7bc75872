/*
 * Checks role creation on two levels. The layout tests run the creation screen alone, with chosen
 * random numbers and a callback that records what start hands over. The window tests add the
 * network: they compare the bytes a scripted loopback server receives and answer with result
 * codes. A start that passes the name checks locks the button until a refusal, a failed send or
 * the timeout frees it. Success instead moves the chosen figure into the story view, which asks
 * for the new role once its movie has ended.
 */
#include <algorithm>
#include <deque>
#include <set>

#include "RegisterFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/RoleType.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"
#include "shell/effects/MovieEffect.h"
#include "shell/register/DramaRegister.h"
#include "shell/register/DramaRegisterView.h"
#include "shell/register/Register.h"
#include "shell/register/RegisterNames.h"
#include "shell/register/RegisterView.h"
#include "shell/wordfilter/ShieldStr.h"
#include "support/FakeGameServer.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"

namespace shell::testing {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using character::Mod_Player;

// In the order of roleIndex, which is not the number sent to the server: _JingLingNan is index 0
// here but role byte 1, and _XiuLuoNan is index 4 but byte 2.
const char* const kRoles[] = {"_JingLingNan", "_JingLingNv", "_RenLeiNan",
                              "_RenLeiNv",    "_XiuLuoNan",  "_XiuLuoNv"};

// Little-endian bytes built piece by piece.
class Body {
 public:
  // Set before anything is written, since it decides how writeInt lays out its bytes: 73 becomes
  // 49 00 00 00 in hexadecimal.
  Body() { m_bytes.setEndian(platform::Endian::Little); }
  // A field of fixed size, counted in bytes: longer text is cut and shorter text is filled with
  // zeros. The name 小明 takes 6 bytes in UTF-8, so a field of 32 ends with 26 zeros.
  Body& text(const std::string& value, std::size_t size) {
    std::string block = value.substr(0, size);
    block.resize(size, '\0');
    m_bytes.writeBytes(block.data(), block.size());
    return *this;
  }
  Body& int32(std::int32_t value) {
    m_bytes.writeInt(value);
    return *this;
  }
  Body& byte(int value) {
    m_bytes.writeByte(value);
    return *this;
  }
  // Refers into this object. The tests chain it on a temporary Body, so the result has to be used
  // within the same statement.
  const Bytes& bytes() const { return m_bytes.bytes(); }

 private:
  platform::ByteArray m_bytes;
};

// The creation layout on its own, its random numbers given by the test.
class RegisterLayoutTest : public RegisterFixture {
 protected:
  void open(std::function<double()> random = {}) {
    loadAssets({"Register"});
    layout = std::make_shared<Register>(*stage);
    // Has to come before init, because the first role and name are already drawn when open
    // returns. Without a given source the layout keeps its own, and such tests must hold for any
    // draw.
    if (random) layout->setRandom(std::move(random));
    layout->setOnStart(
        [this](const std::string& name, int role) { starts.emplace_back(name, role); });
    stage->addChild(layout->content());
    layout->init(800, 480, 1280, 720);
  }
  platform::TextFieldPtr field(const char* name) const {
    return std::dynamic_pointer_cast<platform::TextField>(layout->getChild(name));
  }
  platform::MovieClipPtr clip(const char* name) const {
    return std::dynamic_pointer_cast<platform::MovieClip>(layout->getChild(name));
  }
  std::string nick() const { return field("_nick")->text(); }
  // Replaces the whole name as the player would: focus, select all, type.
  void type(const std::string& text) {
    tap(layout->getChild("_nick"));
    const auto nickField = field("_nick");
    nickField->setSelection(0, nickField->length());
    // Arrives as keyboard input, which is how the layout learns that the player typed the name.
    // Tests that only need a text in the field use setText instead.
    stage->input().textInput(text);
  }

  std::shared_ptr<Register> layout;
  // The name and role byte of each start that passed the checks, in order.
  std::vector<std::pair<std::string, int>> starts;
};

TEST_F(RegisterLayoutTest, FirstRoleAndNameComeFromTheRandomDraws) {
  // Each draw in [0, 1) is scaled by the size of its list. The role comes first: 0.999 × 6 = 5.99
  // gives index 5. Then 0 picks the first surname, 0 the first given character, and 0.9999 × 157 =
  // 156.98 gives index 156, the last one.
  std::deque<double> draws{0.999, 0.0, 0.0, 0.9999};
  open([&draws] {
    const double next = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.pop_front();
    return next;
  });
  EXPECT_EQ(layout->roleIndex(), 5);
  // Frame 2 marks the chosen role, frame 1 the other five.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(clip(kRoles[i])->currentFrame(), i == 5 ? 2 : 1) << i;
  EXPECT_EQ(clip("_list")->currentLabel(), "XiuLuoNv");
  const auto& female = RegisterNames::femaleNames();
  EXPECT_EQ(nick(), RegisterNames::surnames().front() + female.front() + female.back());
  // The whole drawn name of three characters is selected and has the focus, so typing replaces it
  // at once.
  EXPECT_EQ(field("_nick")->selectionBeginIndex(), 0);
  EXPECT_EQ(field("_nick")->selectionEndIndex(), 3);
  EXPECT_EQ(stage->focus(), field("_nick"));
  EXPECT_EQ(field("_error")->text(), "");
  EXPECT_TRUE(layout->startTappable());
}

TEST_F(RegisterLayoutTest, TheStartGlowLiesOverTheStartButton) {
  const std::string effect =
      std::string("assets/") + MovieEffect::FOLDER + "button_effect" + launcher::URI::MOVIE_SUFFIX;
  // In the package before open, because creating the layout starts the loading of the glow.
  inPackage(effect, readFile(std::string(VORN_ASSET_DIR) + "/" + effect));
  open();
  const auto symbol = layout->Instance();
  std::shared_ptr<MovieEffect> glow;
  for (int i = 0; i < symbol->numChildren(); ++i) {
    // The glow is looked up by its type among the children of the symbol.
    if (auto found = std::dynamic_pointer_cast<MovieEffect>(symbol->getChildAt(i))) glow = found;
  }
  ASSERT_TRUE(glow);
  // Until the movie has loaded the glow has no frames, and its bounds would say nothing.
  ASSERT_TRUE(waitFor([&] { return !glow->frames().empty(); }));
  // Both rectangles are measured in the coordinates of the symbol, otherwise they could not be
  // compared.
  const auto start = layout->getChild("_start")->getBounds(symbol.get());
  const auto shine = glow->getBounds(symbol.get());
  // Five pixels to spare left and right, three above and below.
  EXPECT_NEAR(shine.x, start.x - 5, 1);
  EXPECT_NEAR(shine.x + shine.width, start.x + start.width + 5, 1);
  EXPECT_NEAR(shine.y, start.y - 3, 1);
  EXPECT_NEAR(shine.y + shine.height, start.y + start.height + 3, 1);
}

TEST_F(RegisterLayoutTest, NameListsHaveTheirSizesAndEachRoleDrawsFromItsSex) {
  // The lists hold repeats, and these are part of what is fixed here: 158 surname entries are 153
  // different ones. A repeated entry is drawn more often, so removing repeats would change the
  // odds.
  EXPECT_EQ(RegisterNames::surnames().size(), 158u);
  EXPECT_EQ(
      std::set<std::string>(RegisterNames::surnames().begin(), RegisterNames::surnames().end())
          .size(),
      153u);
  EXPECT_EQ(RegisterNames::maleNames().size(), 204u);
  EXPECT_EQ(
      std::set<std::string>(RegisterNames::maleNames().begin(), RegisterNames::maleNames().end())
          .size(),
      201u);
  EXPECT_EQ(RegisterNames::femaleNames().size(), 157u);

  open();
  const std::set<std::string> surnames(RegisterNames::surnames().begin(),
                                       RegisterNames::surnames().end());
  for (int i = 0; i < 6; ++i) {
    // Always moves on to the next role, so six rounds visit all six whatever role was drawn first.
    tap(layout->getChild(kRoles[(layout->roleIndex() + 1) % 6]));
    const bool male = layout->roleSign().ends_with("Nan");
    const auto& given = male ? RegisterNames::maleNames() : RegisterNames::femaleNames();
    const std::set<std::string> allowed(given.begin(), given.end());
    for (int draw = 0; draw < 5; ++draw) {
      tap(layout->getChild("_random"));
      const std::u32string name = platform::toUtf32(nick());
      // Counted in code points, since each character takes several bytes in UTF-8. The last two
      // are the given name, so a name of three has a surname of one character and a name of four a
      // surname of two.
      ASSERT_TRUE(name.size() == 3 || name.size() == 4) << nick();
      EXPECT_TRUE(surnames.count(platform::toUtf8(name.substr(0, name.size() - 2)))) << nick();
      EXPECT_TRUE(allowed.count(platform::toUtf8(name.substr(name.size() - 2, 1)))) << nick();
      EXPECT_TRUE(allowed.count(platform::toUtf8(name.substr(name.size() - 1)))) << nick();
    }
  }
}

TEST_F(RegisterLayoutTest, TypedNameStaysAcrossRoleChangesUntilRandomIsTapped) {
  double next = 0;
  open([&next] {
    // Steps by 0.37 and wraps below 1: 0.37, 0.74, 0.11, 0.48. A source that stayed on one value
    // could draw the same name twice and fail the checks for a new name.
    next = next + 0.37 >= 1 ? next + 0.37 - 1 : next + 0.37;
    return next;
  });
  type("阿飞");
  EXPECT_EQ(nick(), "阿飞");
  const int first = layout->roleIndex();
  tap(layout->getChild(kRoles[(first + 1) % 6]));
  EXPECT_EQ(clip(kRoles[first])->currentFrame(), 1);
  EXPECT_EQ(clip(kRoles[(first + 1) % 6])->currentFrame(), 2);
  EXPECT_EQ(nick(), "阿飞");
  // A tap anywhere but the field gives it the keyboard back, the caret at the end.
  EXPECT_EQ(stage->focus(), field("_nick"));
  EXPECT_EQ(field("_nick")->selectionBeginIndex(), 2);
  EXPECT_EQ(field("_nick")->selectionEndIndex(), 2);

  tap(layout->getChild("_random"));
  const std::string drawn = nick();
  EXPECT_NE(drawn, "阿飞");
  // Tapping the role that is already chosen must not cost the player the name.
  tap(layout->getChild(kRoles[layout->roleIndex()]));  // the chosen role again: no new name
  EXPECT_EQ(nick(), drawn);
  // The name is a drawn one again, so a change of role replaces it, unlike the typed name above.
  tap(layout->getChild(kRoles[(layout->roleIndex() + 1) % 6]));
  EXPECT_NE(nick(), drawn);
}

TEST_F(RegisterLayoutTest, TypingMoreThanSixCharactersWarnsAtOnce) {
  open();
  // Seven characters, one over the limit. The limit counts characters, not bytes: the six that
  // pass below are 18 bytes long.
  type("一二三四五六七");
  EXPECT_EQ(field("_error")->text(), Register::NAME_TOO_LONG);
  EXPECT_EQ(nick(), "一二三四五六七");  // nothing is cut
  type("一二三四五六");
  EXPECT_EQ(field("_error")->text(), "");
}

TEST_F(RegisterLayoutTest, StartChecksTheNameInOrderAndSendsItTrimmed) {
  open();
  const auto start = layout->getChild("_start");
  // Before the banned-word list has arrived every name passes that check.
  field("_nick")->setText("小坏蛋");
  tap(start);
  ASSERT_EQ(starts.size(), 1u);
  // Fills the list with one banned word. From here on the name that was sent just above is
  // refused.
  ShieldStr::getInstance().unCompress1("坏蛋", "||");

  struct Case {
    const char* name;
    const char* refusal;  // null: sent
    const char* sent;
  };
  // The order of the checks shows in names that break two rules: 12345678 is reported as too long,
  // not as having too many digits. Four digits pass in ab1234 and five are refused in 1a2345,
  // while full-width digits are not counted. Spaces around a name are removed before it is judged,
  // so three spaces count as empty.
  const Case cases[] = {
      {"  小明  ", nullptr, "小明"},
      {"   ", Register::NAME_EMPTY, nullptr},
      {"一二三四五六七", Register::NAME_TOO_LONG, nullptr},
      {"一二三四五六", nullptr, "一二三四五六"},
      {"12345678", Register::NAME_TOO_LONG, nullptr},
      {"ab1234", nullptr, "ab1234"},
      {"1a2345", Register::NAME_TOO_MANY_DIGITS, nullptr},
      {"１２３４５", nullptr, "１２３４５"},
      {"小坏蛋", Register::NAME_ILLEGAL, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the text and also makes start tappable again; without it the lock left by a sent name
    // would carry over into the next case.
    layout->error("");
    starts.clear();
    field("_nick")->setText(c.name);
    tap(start);
    if (c.refusal != nullptr) {
      EXPECT_TRUE(starts.empty());
      EXPECT_EQ(field("_error")->text(), c.refusal);
      EXPECT_TRUE(layout->startTappable());
    } else {
      ASSERT_EQ(starts.size(), 1u);
      EXPECT_EQ(starts[0].first, c.sent);
      // What is handed over is the role byte of the table, not the index in the layout.
      EXPECT_EQ(starts[0].second, character::RoleType::getRoleId(layout->roleSign()));
      EXPECT_FALSE(layout->startTappable());
      tap(start);  // untappable while waiting
      EXPECT_EQ(starts.size(), 1u);
    }
  }
}

// These numbers go out as one byte of the request, so they must not be reordered: men are 0 to 2,
// women 3 to 5. An unknown sign gives -1.
TEST_F(RegisterLayoutTest, RoleBytesFollowTheBuiltInTable) {
  const std::pair<const char*, int> table[] = {{character::RoleType::RenLeiNan, 0},
                                               {character::RoleType::JingLingNan, 1},
                                               {character::RoleType::XiuLuoNan, 2},
                                               {character::RoleType::RenLeiNv, 3},
                                               {character::RoleType::JingLingNv, 4},
                                               {character::RoleType::XiuLuoNv, 5},
                                               {"Nobody", -1}};
  for (const auto& [sign, id] : table) EXPECT_EQ(character::RoleType::getRoleId(sign), id) << sign;
}

// The whole window over a loopback connection to the scripted server.
class RegisterViewTest : public RegisterFixture {
 protected:
  // What the server receives on connecting, before any request.
  static constexpr std::size_t kGateway = 128;
  // Three single bytes and a 32-bit body length.
  static constexpr std::size_t kHeader = 7;
  // 40 bytes of account, 1 of role and 32 of name.
  static constexpr std::size_t kBody = 73;

  void connect() {
    bool connected = false;
    data.onConnect([&connected] { connected = true; });
    data.connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitFor([&connected] { return connected; }));
    ASSERT_TRUE(server.waitForBytes(loop, kGateway));
    // Drops the opening bytes, so that later counts and comparisons begin with the first request.
    server.clearReceived();
  }
  void open() {
    launcher::Config::USER_ID() = "Player-1";
    view->registerView()->show();
    // The layout is null until its movie has loaded, and the other helpers dereference it.
    ASSERT_TRUE(waitFor([this] { return layout() != nullptr; }));
  }
  // Asked of the view on every use, because the view lets go of its layout when it closes.
  const std::shared_ptr<Register>& layout() { return view->registerView()->layout(); }
  std::string errorText() {
    return std::dynamic_pointer_cast<platform::TextField>(layout()->getChild("_error"))->text();
  }
  void start(const std::string& name) {
    std::dynamic_pointer_cast<platform::TextField>(layout()->getChild("_nick"))->setText(name);
    tap(layout()->getChild("_start"));
  }
  // Answers the pending request with the account and two numbers, the second of which is the
  // result code.
  void reply(int code) {
    server.send(support::replyFrame(Mod_Player::Register.protocol_res,
                                    Body().text("Player-1", 40).int32(1).int32(code).bytes()));
  }

  support::FakeGameServer server;
};

TEST_F(RegisterViewTest, StartSendsTheRoleAndTheNameIn73Bytes) {
  connect();
  open();
  EXPECT_TRUE(view->registerView()->inStage());
  start(" 小明 ");
  ASSERT_TRUE(server.waitForBytes(loop, kHeader + kBody));
  const int role = character::RoleType::getRoleId(layout()->roleSign());
  // The length in the header covers the body alone: 73, although 80 bytes arrive. The name goes
  // out without the spaces it was entered with.
  EXPECT_EQ(server.received(), Body()
                                   .byte(92)
                                   .byte(0)
                                   .byte(1)
                                   .int32(kBody)
                                   .text("Player-1", 40)
                                   .byte(role)
                                   .text("小明", 32)
                                   .bytes());
}

TEST_F(RegisterViewTest, EveryRefusalGivesTheStartBackWithItsText) {
  connect();
  open();
  // Code 7 is none of the named results and falls back to the same text as UNKNOWN_ERROR.
  const std::pair<int, int> cases[] = {{Mod_Player::SAME_NAME, 3322},
                                       {Mod_Player::ILLEGAL_NAME, 3321},
                                       {Mod_Player::TOP_LIMIT, 2366},
                                       {Mod_Player::UNKNOWN_ERROR, 2367},
                                       {7, 2367}};
  for (const auto& [code, text] : cases) {
    SCOPED_TRACE(code);
    // Without this pause the next start would come within 250 ms of the last one and be dropped
    // instead of sent.
    loop.advance(250);  // past the repeat guard
    server.clearReceived();
    start("小明");
    ASSERT_TRUE(server.waitForBytes(loop, kHeader + kBody));
    // Still locked here, so the wait below can only end through the reply.
    EXPECT_FALSE(layout()->startTappable());
    reply(code);
    ASSERT_TRUE(waitFor([this] { return layout()->startTappable(); }));
    EXPECT_EQ(data.createObject<character::PlayerData>()->created, code);
    EXPECT_EQ(errorText(), core::LangManager::Text(text));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(errorText().empty());
    EXPECT_TRUE(view->registerView()->inStage());
  }
}

TEST_F(RegisterViewTest, NoAnswerAndNoSendGiveTheStartBack) {
  open();
  start("小明");  // not connected: nothing goes out
  // The send fails at once, so the button is free again without any waiting.
  EXPECT_TRUE(layout()->startTappable());
  EXPECT_EQ(errorText(), core::LangManager::Text(2367));

  connect();
  layout()->error("");
  start("小明");
  ASSERT_TRUE(server.waitForBytes(loop, kHeader + kBody));
  // Frees the button without waiting for an answer and clears the text, so that the text checked
  // next must come from the second start.
  layout()->error("");
  start("小明");  // within the repeat guard: dropped
  EXPECT_TRUE(layout()->startTappable());
  EXPECT_EQ(errorText(), core::LangManager::Text(2367));

  loop.advance(250);
  layout()->error("");
  start("小明");
  // The server was not cleared since connecting, so the count covers both requests that went out,
  // 160 bytes. The dropped one added nothing.
  ASSERT_TRUE(server.waitForBytes(loop, 2 * (kHeader + kBody)));
  // The lock lasts exactly the timeout: one millisecond earlier the button is still held.
  loop.advance(RegisterView::REPLY_TIMEOUT_MS - 1);
  EXPECT_FALSE(layout()->startTappable());
  loop.advance(1);
  EXPECT_TRUE(layout()->startTappable());
  EXPECT_EQ(errorText(), core::LangManager::Text(2367));
}

TEST_F(RegisterViewTest, ClosingLeavesNoListenerOrDelayBehind) {
  connect();
  // Taken after connecting and before opening, so what the connection itself keeps is not held
  // against the window.
  const auto before = support::leftovers(*stage);
  open();
  start("小明");  // the wait for the answer is pending
  ASSERT_TRUE(server.waitForBytes(loop, kHeader + kBody));
  // Shows that the measure notices an open window; otherwise the equality at the end would prove
  // nothing.
  EXPECT_NE(support::leftovers(*stage), before);
  view->registerView()->close();
  // The window layer's follow-ups of a close run within their delay.
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(RegisterViewTest, SuccessHandsTheFigureToTheStoryWhichContinuesTheLogin) {
  connect();
  open();
  start("小明");
  ASSERT_TRUE(server.waitForBytes(loop, kHeader + kBody));
  server.clearReceived();
  // Fetched before the reply, because success takes the layout away. The same object must turn up
  // in the story.
  const auto figure =
      std::dynamic_pointer_cast<platform::MovieClip>(layout()->getChild("_list"))->getChildAt(0);
  reply(Mod_Player::SUCCEED);
  // The server follows with a login reply that lists the new role.
  server.send(support::replyFrame(
      Mod_Player::Connect.protocol_res,
      Body().text("Player-1", 40).int32(4).int32(1).text("new-role-guid", 20).bytes()));
  const auto drama = view->dramaRegister();
  ASSERT_TRUE(waitFor([&drama] { return drama->layout() != nullptr; }));
  EXPECT_EQ(layout(), nullptr);
  EXPECT_FALSE(view->registerView()->inStage());
  // The movie's resource is given up although the figure taken from it lives on in the story.
  EXPECT_FALSE(view->hasResource("Register"));
  EXPECT_TRUE(drama->inStage());
  const auto holder = drama->layout()->roleHolder();
  ASSERT_EQ(holder->numChildren(), 1);  // the placeholder went
  EXPECT_EQ(holder->getChildAt(0), figure);
  // The figure is placed at the origin of its new parent, whatever position it had in the creation
  // layout.
  EXPECT_EQ(figure->x(), 0);
  EXPECT_EQ(figure->y(), 0);
  // The login reply is taken in while the story is still playing.
  ASSERT_TRUE(waitFor([this] {
    return data.createObject<character::PlayerData>()->logined == Mod_Player::SUCCEED;
  }));

  const auto clip = drama->layout()->clip();
  EXPECT_EQ(clip->currentFrame(), 2);
  loop.advance(1000);
  EXPECT_TRUE(drama->inStage());
  // Although the login has succeeded, the request for the role is held until the story ends.
  EXPECT_EQ(server.receivedSize(), 0u);
  // The full length of the movie at 30 frames a second: 90 frames would take 3000 ms. With the
  // second already passed this reaches beyond the last frame.
  loop.advance(static_cast<std::int64_t>(clip->totalFrames()) * 1000 / 30);
  EXPECT_FALSE(drama->inStage());
  EXPECT_EQ(drama->layout(), nullptr);
  ASSERT_TRUE(server.waitForBytes(loop, kHeader + 20));
  // The request carries the id from the login reply in a body of 20 bytes, filled with zeros after
  // its 13 characters.
  EXPECT_EQ(server.received(),
            Body().byte(95).byte(0).byte(1).int32(20).text("new-role-guid", 20).bytes());
  // Five more seconds show that the request is sent once and not repeated.
  loop.advance(5000);
  EXPECT_EQ(server.receivedSize(), kHeader + 20);
}

}  // namespace
}  // namespace shell::testing
