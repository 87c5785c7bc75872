/*
 * Runs the recruit window against a loopback server: what it sends is captured and compared as
 * whole frames, and what the server would answer is pushed by the test. Opening sends a zoo entry
 * request and draws the offers the player can see, three to a page. A tap on an open offer sends
 * its position and table id, and a state push redraws the cell. Closing drops the layout and its
 * listeners, while the model goes on reading pushes for the next opening.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RecruitFixture.h"
#include "character/PetData.h"
#include "core/OperatorResult.h"
#include "core/mvc/window/DelayType.h"
#include "crafting/PetRecruitItem.h"
#include "crafting/PetRecruitPhone.h"
#include "crafting/PetRecruitPhoneView.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "support/Leftovers.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace crafting {
namespace {

using Home = character::Mod_Home;

// The recruit window over its stand-in movie and the fixture's offers, its requests and the
// server's pushes on a loopback connection.
class PetRecruitPhoneViewTest : public testing::RecruitFixture {
 protected:
  std::shared_ptr<PetRecruitPhoneView> phone() { return view->petRecruitPhone(); }
  // Null while the window is closed, so the helpers built on it need an open one.
  std::shared_ptr<PetRecruitPhone> window() { return phone()->layoutObject(); }
  void open() { showWindow(*phone()); }
  // The index is the cell's place on the page, not the offer's position: on the first page cell 0
  // shows pet 12 of position 1 and cell 2 shows pet 11 of position 0.
  std::shared_ptr<PetRecruitItem> cell(std::size_t i) {
    return std::dynamic_pointer_cast<PetRecruitItem>(window()->grid()->itemList().at(i));
  }
  std::string text(const std::shared_ptr<PetRecruitItem>& item, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(item->getChild(name))->text();
  }
  std::string label(const char* name) {
    return std::dynamic_pointer_cast<ui::Label>(window()->getChild(name))->text();
  }
  // The names on the page's shown cells.
  std::vector<std::string> shown() {
    // A page with fewer offers hides its spare cells instead of removing them, so just the visible
    // ones are read.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < window()->grid()->itemList().size(); ++i) {
      if (cell(i)->visible()) names.push_back(text(cell(i), "_TxtName"));
    }
    return names;
  }
  static support::FakeGameServer::Bytes enterZoo() {
    platform::ByteArray body = littleEndian();
    // An int and the guid padded to twenty bytes: 4 + 20 = 24.
    body.writeInt(4);
    std::string guid = kPlayerId;
    guid.resize(20, '\0');
    body.writeUTFBytes(guid);
    return request(579, body);
  }
  static support::FakeGameServer::Bytes recruit(int pos, int tableId) {
    platform::ByteArray body = littleEndian();
    // Three ints and the padded guid: 12 + 20 = 32 bytes.
    for (const int value : {0, pos, tableId}) body.writeInt(value);
    std::string guid = "ffffffffffffffff";
    guid.resize(20, '\0');
    body.writeUTFBytes(guid);
    return request(594, body);
  }
  // Builds each captured request into a frame again, so that number, length and body are compared
  // at once. sentRequests hands out what came since its last call, which the tests also use to
  // discard earlier requests.
  support::FakeGameServer::Bytes sentBytes() {
    support::FakeGameServer::Bytes bytes;
    for (const auto& sent : sentRequests()) {
      const auto frame = request(sent.number, sent.body);
      bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
  }
};

TEST_F(PetRecruitPhoneViewTest, EveryShowSendsTheZooEntryAndFourPetsFillTwoPages) {
  open();
  EXPECT_EQ(sentBytes(), enterZoo());
  EXPECT_EQ(enterZoo().size(), 7u + 24u);
  EXPECT_EQ(window()->grid()->name(), "group0");
  EXPECT_EQ(window()->getChild("_item0"), nullptr);
  EXPECT_EQ(cell(0)->content()->name(), "item0");
  EXPECT_EQ(shown(), (std::vector<std::string>{"乙", "丙", "甲"}));
  // Four offers at three cells a page need two pages.
  EXPECT_EQ(window()->grid()->pageBtnLayer()->numChildren(), 2);
  EXPECT_EQ(label("_TxtMyFame"), "120");
  EXPECT_EQ(label("_TxtMyPetNum"), "0/11");
  EXPECT_EQ(text(cell(1), "_TxtFame"), "声望:300");
  EXPECT_EQ(text(cell(1), "_TxtAttack"), "攻击：2");
  EXPECT_EQ(text(cell(1), "_TxtMoney"), "银币:200");
  EXPECT_EQ(text(cell(0), "_TxtMoney"), "");  // free
  window()->grid()->nextPage();
  EXPECT_EQ(shown(), std::vector<std::string>{"丁"});
  // A second show while open refreshes the same window and asks again.
  const auto kept = window();
  // Showing again keeps the layout and the page but sends another entry request; the first was
  // already taken above, so a single frame is expected.
  phone()->show();
  EXPECT_EQ(window(), kept);
  EXPECT_EQ(window()->grid()->pageIndex(), 1);
  EXPECT_EQ(sentBytes(), enterZoo());
}

TEST_F(PetRecruitPhoneViewTest, EachLookFollowsReputationAndState) {
  // Position 1 is the pet in cell 0. The push comes before the opening, so the first drawing has
  // to take the state from the model.
  push(Home::PET_RECRUIT_UPDATE, statePush({{1, 4}}, false));
  open();
  const auto button = [&](std::size_t i) { return cell(i)->getChild("_BtnRecruit"); };
  // Recruited: grey picture and button, the mark; locked: the dim red picture whatever its
  // state; open: all plain.
  EXPECT_FALSE(cell(0)->picture()->filters().empty());
  EXPECT_TRUE(cell(0)->getChild("_McHadRecruit")->visible());
  EXPECT_FALSE(std::dynamic_pointer_cast<platform::InteractiveObject>(button(0))->mouseEnabled());
  EXPECT_EQ(cell(1)->picture()->colorTransform(), PetRecruitCell::lockedTransform());
  EXPECT_FALSE(cell(1)->getChild("_McHadRecruit")->visible());
  EXPECT_FALSE(button(1)->filters().empty());
  EXPECT_FALSE(std::dynamic_pointer_cast<platform::InteractiveObject>(button(1))->mouseEnabled());
  EXPECT_TRUE(cell(2)->picture()->colorTransform().isIdentity());
  EXPECT_TRUE(cell(2)->picture()->filters().empty());
  EXPECT_TRUE(button(2)->filters().empty());
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::InteractiveObject>(button(2))->mouseEnabled());
  // Discards the entry request sent by opening, or the check for silence below would find it.
  sentRequests();
  tap(button(1));  // taps on a grey button send nothing
  tap(button(0));
  EXPECT_TRUE(sentRequests().empty());
}

TEST_F(PetRecruitPhoneViewTest, ARecruitSendsItsRecordAndTheServersPushesRedraw) {
  open();
  sentRequests();
  tap(cell(0)->getChild("_BtnRecruit"));  // the free pet 12 at position 1
  EXPECT_EQ(sentBytes(), recruit(1, 12));
  EXPECT_EQ(recruit(1, 12).size(), 7u + 32u);
  // Away from the town the next function unlock waits for the town entry.
  EXPECT_TRUE(view->hasDelayed(core::DelayType::OpenFunction));
  push(Home::PET_RECRUIT_UPDATE, statePush({{1, 4}}, false));
  EXPECT_TRUE(cell(0)->getChild("_McHadRecruit")->visible());
  // A pet arriving redraws the count.
  platform::ByteArray pets = littleEndian();
  // Sixteen characters and four zero bytes again make a twenty-byte guid field.
  pets.writeUTFBytes(std::string("ffffffffffffffff") + std::string(4, '\0'));
  pets.writeByte(0);
  pets.writeInt(1);
  pets.writeInt(11);
  pets.writeByte(0);
  push(character::Mod_Player::NewPet, pets);
  EXPECT_EQ(label("_TxtMyPetNum"), "0/11");
  // The home's refusals show their tips.
  for (const auto& [code, tip] :
       {std::pair{core::OperatorResult::PET_CONTAINER_FULL, "宠物栏已满"},
        std::pair{core::OperatorResult::CAVE_MONEY_NOENOUGH, "银币不足"}}) {
    platform::ByteArray refusal = littleEndian();
    refusal.writeInt(code);
    push(Home::HOME_ACTION_RESULT, refusal);
    // Tips pile up over the loop, so the newest one is searched for the expected words.
    EXPECT_NE(tips.back().find(tip), std::string::npos) << code;
  }
}

TEST_F(PetRecruitPhoneViewTest, AnOfferInAnyCurrencyGoesToTheServerUnchecked) {
  // 甲 at position 0 priced 500 in each currency kind, the player holding 300 coins and no
  // ingots or beads: the client checks none of them, the server decides.
  for (const char* kind : {"5", "1", "8", "3"}) {
    std::string config = kConfig;
    const std::string priced = R"(cost="5" costValue="500")";
    // Changes the first price written this way, which is the one of 甲. If the configuration no
    // longer held that text, find would give npos and replace would throw std::out_of_range.
    config.replace(config.find(priced), priced.size(),
                   std::string(R"(cost=")") + kind + R"(" costValue="500")");
    // The changed text is installed and the pet tables are set up again before the window opens,
    // so the new currency is in force for this round.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(config);
    character::PetType::init();
    open();
    sentRequests();
    ASSERT_EQ(text(cell(2), "_TxtName"), "甲");
    tap(cell(2)->getChild("_BtnRecruit"));
    EXPECT_EQ(sentBytes(), recruit(0, 11)) << "currency " << kind;
    EXPECT_TRUE(tips.empty()) << "currency " << kind;
    phone()->close();
  }
}

TEST_F(PetRecruitPhoneViewTest, ClosingDropsTheLayoutAndItsListenersAndLeavesNothing) {
  const auto listeners = [&](const core::ActionRecord& record) {
    return data.listenerCount(record.module, record.action);
  };
  // One opening and closing goes first, so that what the first opening creates for good is part of
  // the record and does not count as left behind.
  open();
  phone()->close();
  loop.advance(1000);
  const support::Leftovers before = support::leftovers(*stage);
  open();
  EXPECT_EQ(listeners(Home::PET_RECRUIT_UPDATE), 1u);
  EXPECT_EQ(listeners(character::Mod_Player::NewPet), 1u);
  tap(window()->getChild("TitleWindowClose"));
  EXPECT_FALSE(phone()->inStage());
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(listeners(Home::PET_RECRUIT_UPDATE), 0u);
  EXPECT_EQ(listeners(character::Mod_Player::NewPet), 0u);
  // The states pushed while closed are read at the next opening.
  push(Home::PET_RECRUIT_UPDATE, statePush({{0, 4}}, false));
  open();
  EXPECT_TRUE(cell(2)->getChild("_McHadRecruit")->visible());
  phone()->close();
  loop.advance(1000);
  EXPECT_EQ(support::leftovers(*stage), before);
}

}  // namespace
}  // namespace crafting
