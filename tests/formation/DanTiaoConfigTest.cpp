/*
 * These tests drag and double-click pets and skills in the line-up window and compare the requests
 * that reach a scripted server with expected 36-byte bodies. The fixture fills the pet list and
 * the line-up, connects, opens the duel window and then the line-up window, in that order, because
 * the second stands only beside the first. Points are taken from the icons' places on the stage,
 * `drag` plays the pointer steps, and `sent` collects what went out. The window only asks for
 * changes: the line-up stays as it was until the server answers, which it does here just for slot
 * openings.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DuelRequestBody.h"
#include "WindowFixture.h"
#include "activity/HuoDongType.h"
#include "character/PetData.h"
#include "core/protocols/DataUtils.h"
#include "formation/DanTiaoController.h"
#include "formation/DanTiaoData.h"
#include "formation/DantTiaoType.h"
#include "formation/Mod_DanTiao.h"
#include "formation/dantiao/DanTiao.h"
#include "formation/dantiao/DanTiaoConfig.h"
#include "formation/dantiao/DanTiaoConfigView.h"
#include "formation/dantiao/DanTiaoView.h"
#include "formation/dantiao/MonsterIcon.h"
#include "formation/dantiao/PetGrid.h"
#include "formation/dantiao/PetIcon.h"
#include "formation/dantiao/SkillIcon.h"
#include "launcher/Config.h"
#include "platform/display/BitmapData.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/Image.h"

namespace formation::dantiao {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using character::PetData;
using character::PetPtr;

constexpr const char* kFree = "00000000000000f1";
constexpr const char* kInOne = "00000000000000a1";
constexpr const char* kInThree = "00000000000000a3";

// The line-up window over the built stand-in movies beside an open duel window, with three
// carried pets (two of them in slots 1 and 3), slot 0 carrying skill 3001, slots 0 to 5
// open; requests go to the scripted server on loopback.
class DanTiaoConfigTest : public shell::testing::WindowFixture {
 protected:
  DanTiaoConfigTest() {
    for (const char* stem : {"chongwudantiao", "chongwudantiaoconfig"}) packMovie(stem);
    // The urls used by the pets and skills below get ready 44 by 44 bitmaps in the image cache.
    for (const char* url : {"a.png", "b.png", "s.png"})
      ui::Image::cache()[url] = std::make_shared<platform::BitmapData>(44, 44);
    launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config><DanTiaos/></Config>");
    // The duel window reads its activity's title and waves from this configuration too.
    activity::HuoDongType::init();
    DantTiaoType::init();
    int index = 0;
    // The order gives the list positions the tests use: pet 0 is free, pet 1 is in slot 1 and pet
    // 2 in slot 3.
    for (const char* id : {kFree, kInOne, kInThree}) {
      const PetPtr pet = PetData::newPet();
      pet->guid = id;
      pet->avatarInfo.fullHeadUrl = "a.png";
      PetData::addPet(PetData::PET_VECTOR_LIST, pet, index++, true);
    }
    auto& lineUp = data.danTiao()->getConfigInfo();
    for (int i = 0; i < DanTiaoData::PET_SIZE; ++i) {
      // Each slot is reset first so that nothing from an earlier filling remains; then slots 0 to
      // 5 are open and the rest are shut.
      lineUp[i] = {};
      lineUp[i].open = i < 6;
    }
    lineUp[1].pet = DanTiaoData::PetRef{kInOne, "a.png"};
    lineUp[3].pet = DanTiaoData::PetRef{kInThree, "b.png"};
    lineUp[0].skill = DanTiaoData::SkillRef{3001, "s.png"};

    data.registerTables();
    ctrl.danTiaoCtrl()->ownData = data.danTiao();
    // Showing the line-up window sends a request, so the tables, the controller's data and the
    // connection must all be in place before that.
    EXPECT_TRUE(support::connectClient(loop, data, game));
    view->dantiao()->show();
    EXPECT_TRUE(waitFor([&] { return view->dantiao()->inStage(); }));
    config()->show();
    EXPECT_TRUE(waitFor([&] { return config()->inStage(); }));
    // Seven bytes are a bare frame header, the same size `sent` steps over. They are cleared
    // afterwards so that the tests see only the requests their gestures cause.
    EXPECT_TRUE(game.waitForBytes(loop, 7)) << "the skill list is asked for";
    game.clearReceived();
  }
  ~DanTiaoConfigTest() override {
    config()->close();
    view->dantiao()->close();
    // The layout object is held by the `Layout` singleton and would otherwise outlast this test.
    core::Layout::getInstance().delLayoutObject<DanTiaoConfig>();
    // Deleted from the highest index down, so that a removal cannot shift the positions still to
    // be deleted.
    for (int i = 2; i >= 0; --i) PetData::delPet(PetData::PET_VECTOR_LIST, i, true);
  }

  std::shared_ptr<DanTiaoConfigView> config() { return view->dantiaoConfig(); }
  DanTiaoConfig& layout() { return static_cast<DanTiaoConfig&>(*config()->layout()); }
  // Bounds are measured against the stage because the pointer input takes stage coordinates. An
  // icon at x = 100 with a width of 44 gives 122.
  static platform::Point centre(const core::IContent& icon, const platform::Stage& stage) {
    const auto bounds = icon.content()->getBounds(&stage);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  platform::Point petPlace(int slot) { return centre(layout().petGridList()[slot].mc->petIcon(), *stage); }
  platform::Point skillPlace(int slot) {
    return centre(layout().petGridList()[slot].mc->skillIcon(), *stage);
  }
  platform::Point listed(int pet) { return centre(*layout().petMCList()[pet].mc, *stage); }
  // The first move is just 2 pixels, so the pointer is still over the source icon when it begins
  // to move; the second goes straight to the goal.
  void drag(platform::Point from, platform::Point to) {
    stage->input().pointerDown(from.x, from.y);
    stage->input().pointerMove(from.x + 2, from.y + 2);
    stage->input().pointerMove(to.x, to.y);
    stage->input().pointerUp(to.x, to.y);
  }
  // Fields a request has no use for are -1, or the text "-1" in the id field.
  static Bytes body(int kind, int from, const std::string& guid, int to, int skill) {
    return testing::duelRequestBody(kind, from, guid, to, skill);
  }
  // The bodies of the 402 requests sent since the last clear (each 36 bytes).
  std::vector<Bytes> sent() {
    // The condition is never true, so the loop runs its full 50 ms. Tests that expect no request
    // need that time for a wrong one to arrive.
    loop.runUntil([] { return false; }, std::chrono::milliseconds(50));
    const Bytes bytes = game.received();
    std::vector<Bytes> bodies;
    // Walks frame by frame. Bytes 0 and 1 hold the action, low byte first (402 is 146 and 1), and
    // bytes 3 and 4 the body length in the same way. With 36-byte bodies the frames start at 0,
    // 43, 86 and so on.
    for (std::size_t at = 0; at + 7 <= bytes.size();) {
      const std::size_t length = bytes[at + 3] | bytes[at + 4] << 8;
      EXPECT_EQ(bytes[at] | bytes[at + 1] << 8, 402);
      EXPECT_EQ(length, 36u);
      bodies.emplace_back(bytes.begin() + at + 7, bytes.begin() + at + 7 + length);
      at += 7 + length;
    }
    // Makes each call report only what was sent since the one before, so cases in a loop do not
    // see each other's requests.
    game.clearReceived();
    return bodies;
  }

  support::FakeGameServer game;
};

TEST_F(DanTiaoConfigTest, TheListShowsEveryCarriedPetAndGreysThoseInTheLineUp) {
  const auto& pets = layout().petMCList();
  ASSERT_EQ(pets.size(), 3u);
  EXPECT_EQ(pets[0].mc->content()->y(), pets[1].mc->content()->y()) << "two a row";
  EXPECT_GT(pets[2].mc->content()->y(), pets[0].mc->content()->y());
  // A locked entry is a pet already in the line-up, which for this setup means the second and
  // third.
  EXPECT_EQ(std::vector<bool>({pets[0].mc->lock(), pets[1].mc->lock(), pets[2].mc->lock()}),
            (std::vector<bool>{false, true, true}));
  for (std::size_t i = 0; i < layout().petBackList().size(); ++i)
    EXPECT_EQ(layout().petBackList()[i]->content()->visible(), i < 3) << i;
  const auto& slots = layout().petGridList();
  EXPECT_FALSE(slots[5].mc->lock());
  EXPECT_TRUE(slots[6].mc->lock());
  // Slot 6 is the first shut slot; its skill place is hidden altogether, not just locked.
  EXPECT_FALSE(slots[6].mc->skillIcon().content()->visible());
}

TEST_F(DanTiaoConfigTest, GesturesBecomeOne36ByteRequestEach) {
  struct Case {
    const char* what;
    platform::Point from, to;
    std::vector<Bytes> requests;
  };
  // The first number of a body is the gesture: 0 places a listed pet, 5 moves a pet between slots,
  // 2 takes it off, 6 moves a skill and 7 takes it off. Dropping on a shut slot counts as dropping
  // outside. Since no answer comes, all cases meet the same line-up: slot 4 is still empty in the
  // last one although the first asked for a pet there.
  const Case cases[] = {
      {"a free pet on slot 4", listed(0), petPlace(4), {body(0, -1, kFree, 4, -1)}},
      {"the same pet on a skill place", listed(0), skillPlace(4), {}},
      {"the same pet on a shut slot", listed(0), petPlace(7), {}},
      {"a pet of the line-up from the list", listed(1), petPlace(4), {}},
      {"slot 1's pet on slot 3", petPlace(1), petPlace(3), {body(5, 1, "-1", 3, -1)}},
      {"slot 1's pet back on itself", petPlace(1), petPlace(1), {}},
      {"slot 1's pet outside", petPlace(1), {5, 5}, {body(2, 1, kInOne, -1, -1)}},
      {"slot 1's pet on a shut slot", petPlace(1), petPlace(7), {body(2, 1, kInOne, -1, -1)}},
      {"slot 0's skill outside", skillPlace(0), {5, 5}, {body(7, 0, "3001", -1, -1)}},
      {"slot 0's skill on slot 5", skillPlace(0), skillPlace(5), {body(6, 0, "-1", 5, -1)}},
      {"an empty pet place", petPlace(4), petPlace(3), {}},
  };
  for (const Case& c : cases) {
    drag(c.from, c.to);
    EXPECT_EQ(sent(), c.requests) << c.what;
  }
}

TEST_F(DanTiaoConfigTest, AListedSkillGoesOnAnOpenSkillPlaceEvenUnlearned) {
  layout().updateSkillList({{3002, false, "s.png", false}});
  const auto& skill = *layout().skillMCList()[0].mc;
  EXPECT_TRUE(skill.lock()) << "grey while not learned";
  drag(centre(skill, *stage), skillPlace(5));
  // A skill placed from the list travels in the last int, unlike one taken off, whose id goes as
  // text in the id field.
  EXPECT_EQ(sent(), (std::vector<Bytes>{body(1, -1, "-1", 5, 3002)}));
  // The last flag marks the skill as already placed. Being learned, it is not held back for that,
  // so the missing request below is due to `take` alone.
  layout().updateSkillList({{3001, true, "s.png", true}});
  EXPECT_TRUE(static_cast<const SkillIcon&>(*layout().skillMCList()[0].mc).take());
  drag(centre(*layout().skillMCList()[0].mc, *stage), skillPlace(5));
  EXPECT_TRUE(sent().empty()) << "a placed skill does not drag";
}

TEST_F(DanTiaoConfigTest, ADoubleClickTakesOffOnlyWhatASlotHolds) {
  const auto doubleClick = [this](platform::Point at) {
    for (int i = 0; i < 2; ++i) {
      stage->input().pointerDown(at.x, at.y);
      stage->input().pointerUp(at.x, at.y);
    }
  };
  doubleClick(petPlace(1));
  EXPECT_EQ(sent(), (std::vector<Bytes>{body(2, 1, kInOne, -1, -1)}));
  // Slot 6 is shut, while slot 4 is open but has neither pet nor skill; both kinds of emptiness
  // must send nothing.
  for (const platform::Point empty : {petPlace(6), skillPlace(6), petPlace(4), skillPlace(4)}) {
    doubleClick(empty);
    EXPECT_TRUE(sent().empty());
  }
}

TEST_F(DanTiaoConfigTest, ASlotOpeningReachesBothWindows) {
  const auto push = [this](int slot) {
    // The body is the slot as a four-byte int, low byte first, followed by a single byte of 1.
    game.send(support::replyFrame(Mod_DanTiao::OPEN_GRID.protocol_res,
                                  {static_cast<std::uint8_t>(slot), 0, 0, 0, 1}));
    // Waiting for `openGridIndex` shows that the push has been read before the windows are
    // checked.
    ASSERT_TRUE(waitFor([&] { return data.danTiao()->openGridIndex == slot; }));
  };
  push(7);
  EXPECT_FALSE(layout().petGridList()[7].mc->lock());
  const auto duel = std::dynamic_pointer_cast<DanTiao>(view->dantiao()->layout());
  EXPECT_FALSE(duel->petGridList()[7].mc->lock());
  push(9);
  EXPECT_FALSE(duel->petGridList()[9].mc->lock()) << "the duel window still gets slot 9";
}

TEST_F(DanTiaoConfigTest, ShowingAgainRedrawsNothingAndSendsNothing) {
  const auto first = layout().petMCList().size();
  // The window is already on stage, so this show must neither ask for the skill list again nor add
  // the pets a second time.
  config()->show();
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(layout().petMCList().size(), first);
  // Both windows are closed first, so that the next show finds no duel window to stand beside and
  // is refused.
  config()->close();
  view->dantiao()->close();
  config()->show();
  EXPECT_FALSE(config()->inStage()) << "only beside the duel window";
}

}  // namespace
}  // namespace formation::dantiao
