/*
 * Drives the family prayer wheel window over a test game connection and a hand-advanced clock, and
 * checks its motion, counters, refusals and requests. The first test runs the motion alone; the
 * others share a fixture that pushes the family replies, sets the player's numbers and mostly
 * opens the window first. A prayer result starts the wheel, whose phases then run in order from
 * playing through flash, growing, showing and shrinking back to ready. The phase is read from the
 * class and not from a window, so a wheel left turning has to be cleared before the next test.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyMembersFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyLevelConfig.h"
#include "familywar/Clifford.h"
#include "familywar/CliffordView.h"
#include "familywar/DonateView.h"
#include "familywar/ItemBox.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InteractiveObject.h"
#include "platform/text/TextField.h"
#include "shell/alert/AlertView.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace familywar {
namespace {

using family::testing::Slot;
using items::ItemData;

constexpr int kBag = ItemData::EM_ITEM_CONTAINER_BAG;

// A scene that only records whether it lets item tips show.
class SceneProbe : public town::MapViewBase {
 public:
  void init() override {}
};

// Tries 3600 start angles, 0 to 359.9 degrees, for each slot. The stop has to lie well inside the
// slot, and the tick count may vary only from 76 to 93 wherever the wheel began.
TEST(CliffordMotionTest, EverySpinStopsInsideItsSlotAfterTheSameSlowDown) {
  for (int slot = 0; slot < Clifford::MAX_RANDOM_ITEM_NUM; ++slot) {
    for (int tenth = 0; tenth < 3600; ++tenth) {
      Clifford::Motion motion{.angle = tenth / 10.0};
      motion.aim(slot);
      int ticks = 0;
      // The call on which spin() returns false ends the loop, so it is neither counted nor
      // followed by a wrap.
      while (motion.spin()) {
        motion.wrap();
        ++ticks;
      }
      // Degrees beyond the start of the slot, at 36 a slot. Slot 4 starts at 144, so a stop at 165
      // gives 165 - 144 + 360 = 381, which fmod brings to 21. The added 360 keeps a small negative
      // difference from staying negative, as fmod keeps the sign of its first argument.
      const double past = std::fmod(motion.angle - 36.0 * slot + 360.0, 360.0);
      ASSERT_GE(past, 19.99) << slot << " from " << tenth / 10.0;
      ASSERT_LE(past, 24.1) << slot << " from " << tenth / 10.0;
      ASSERT_GE(ticks, 76) << slot << " from " << tenth / 10.0;
      ASSERT_LE(ticks, 93) << slot << " from " << tenth / 10.0;
      ASSERT_EQ(motion.slot(), slot);
    }
  }
}

class CliffordViewTest : public family::testing::FamilyMembersFixture {
 protected:
  // Level 3: five prayers a day at 100 contribution; its prizes are common items 120001 to
  // 120009 with counts 1 to 9, and slot 9 an id that makes no item.
  static constexpr const char* kConfig = R"(<Config>
    <FamilyLevelUps><FamilyLevelUp level="3" cliffordnum="5" clifforcost="100"/></FamilyLevelUps>
    <FamilyPrays><FamilyPray level="3" item0="120000" num0="0" item1="120001" num1="1"
      item2="120002" num2="2" item3="120003" num3="3" item4="120004" num4="4"
      item5="120005" num5="5" item6="120006" num6="6" item7="120007" num7="7"
      item8="120008" num8="8" item9="0" num9="9"/></FamilyPrays>
  </Config>)";

  // The config document is put in place before the two init calls. The bag gets ten slots so that
  // a test has room for prizes unless it fills the bag itself.
  CliffordViewTest() {
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
      <Lang id="3473"><text><![CDATA[贡献不足，去捐献？]]></text></Lang>
      <Lang id="4120"><text><![CDATA[正在加载家族祈福]]></text></Lang>
      <Lang id="4121"><text><![CDATA[次数已用完]]></text></Lang>
      <Lang id="4125"><text><![CDATA[祈福中不能关闭]]></text></Lang>
    </Langs></Language>)"));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    family::FamilyConfig::init();
    family::FamilyLevelConfig::init();
    ItemData::updataVectorSize(kBag, 10);
    view->screen()->currentMap(scene);
  }
  // Clearing the wheel also sets the class-wide phase back to ready, so a test that ends in
  // mid-spin doesn't hand a turning wheel to the next one.
  ~CliffordViewTest() override {
    view->donate()->clear();
    wheel()->clear();
  }

  std::shared_ptr<CliffordView> wheel() { return view->clifford(); }
  // Valid only while the window has its layout object: there is none before the first show, nor
  // after an idle wheel gives way to the donation window.
  Clifford& win() { return *wheel()->layoutObject(); }

  // The own family at level 3, the player with that contribution and prayers used; then the
  // wheel opened over it.
  void open(std::int64_t contribution = 500, std::int64_t used = 0) {
    family(contribution, used);
    wheel()->show();
    // A failed ASSERT in a helper leaves only the helper, so the test body would still run on.
    ASSERT_TRUE(waitFor([&] { return wheel()->inStage(); }));
    game.clearReceived();
  }
  void family(std::int64_t contribution, std::int64_t used) {
    push(family::Mod_Family::DETAIL,
         family::testing::FamilyBody().detail(kFamily, "青云", kMe, 3, 1));
    push(family::Mod_Family::MEMBERLIST,
         family::testing::memberList(kFamily, {{.guid = kMe, .name = "我", .post = 3}}));
    root.player()->familycontribute = contribution;
    root.player()->roleInfo.cliffordNumUsed = used;
  }
  // Pushes a success result as the code and then the slot. No request has to come first, so a test
  // can start a spin without tapping the button.
  void prayed(int slot) {
    family::testing::FamilyBody body;
    body.i32(core::OperatorResult::FAMILY_PARY_SUCCESS).i32(slot);
    support::pushReply(loop, root, game, character::Mod_Player::OperatorResult, body.bytes());
  }
  // Ticks of the wheel until its phase leaves `phase`; -1 when it has not after 400.
  int ticksIn(int phase) {
    // The clock moves before the phase is looked at, so the tick that changes the phase is
    // counted, and a call for a phase already over still uses one tick and returns 1. Phases must
    // therefore be asked for in their running order.
    for (int ticks = 1; ticks <= 400; ++ticks) {
      loop.advance(Clifford::TICK_MS);
      if (Clifford::state() != phase) return ticks;
    }
    return -1;
  }
  std::string text(const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(win().getChild(name))->text();
  }
  bool usable(const char* name) {
    const auto button =
        std::dynamic_pointer_cast<platform::InteractiveObject>(win().getChild(name));
    return button->mouseEnabled() && button->filters().empty();
  }
  // The prayers sent since the last call, counted once a marker request the test sends itself
  // (the own applications) has come after them.
  std::size_t prayers() {
    // Counts request 781 up to the marker, request 770. The marker is sent last, so once it is
    // seen the earlier prayers are in the buffer too, and a result of 0 means that none was sent
    // rather than that none has arrived yet.
    pastRepeatGuard();
    family::Family::RequestApplyList();
    std::size_t count = 0;
    for (bool marker = false; !marker;) {
      // Taken before the scan, so bytes that come during it end the wait at once.
      const std::size_t seen = game.receivedSize();
      // Each pass scans the whole buffer again, so the count starts over or earlier prayers would
      // be counted twice.
      count = 0;
      for (const auto& request : support::splitRequests(game.received())) {
        count += request.number == 781 ? 1 : 0;
        marker = marker || request.number == 770;
      }
      // Waits for at least one byte more than was there before the scan. If none comes, the test
      // fails here instead of looping for ever.
      if (!marker && !game.waitForBytes(loop, seen + 1)) {
        ADD_FAILURE() << "no marker";
        break;
      }
    }
    game.clearReceived();
    return count;
  }
  // Leaves one bag slot, taken.
  void fillBag() {
    // Shrinking to one slot and putting an item in slot 0 leaves no free place.
    ItemData::updataVectorSize(kBag, 1);
    ASSERT_TRUE(ItemData::addItem(kBag, items::ItemBase::CreateItem(120001), 0, false));
  }

  // Initialised after the base fixture and before the constructor body, which hands it to the
  // screen as the current map.
  std::shared_ptr<SceneProbe> scene = view->getView<SceneProbe>();
};

TEST_F(CliffordViewTest, OpeningShowsTheCountersAndPrizesAndHoldsTheScenesItemTips) {
  open(500, 2);
  EXPECT_EQ(text("_level"), "3");
  EXPECT_EQ(text("_cost"), "100");
  EXPECT_EQ(text("_contribute"), "500");
  EXPECT_EQ(text("_num"), "2/5");
  EXPECT_FALSE(win().getChild("_BtnReset")->visible());
  EXPECT_FALSE(win().getChild("_autoCliffordCancel")->visible());
  EXPECT_EQ(win().slotBox(0)->numText(), "");  // a count of 0 shows none
  EXPECT_EQ(win().slotBox(3)->numText(), "3");
  EXPECT_EQ(win().slotBox(3)->icon()->numChildren(), 1);
  EXPECT_EQ(win().slotBox(9)->icon()->numChildren(), 0);  // no item for its id
  EXPECT_FALSE(scene->showItemTip());
  // The counter shows used over allowed and stops at the allowance, so 7 of 5 reads 5/5.
  root.player()->roleInfo.cliffordNumUsed = 7;  // more than allowed
  wheel()->update();
  EXPECT_EQ(text("_num"), "5/5");
  // Leaving an idle wheel by the tab also drops its layout object, so win() can't be used from
  // here on.
  tap(win().getChild("_tabDonate"));
  ASSERT_TRUE(waitFor([&] { return view->donate()->inStage(); }));
  EXPECT_FALSE(wheel()->inStage());
  EXPECT_FALSE(wheel()->layoutObject());
  EXPECT_TRUE(scene->showItemTip());
}

TEST_F(CliffordViewTest, APrayersSuccessSpinsBlinksLiftsAndDropsThePrizeIntoTheCentre) {
  open();
  tap(win().getChild("_Clifford"));
  EXPECT_EQ(prayers(), 1u);
  prayed(4);
  ASSERT_EQ(Clifford::state(), Clifford::STATUE_PLAYING);
  EXPECT_FALSE(usable("_Clifford"));
  EXPECT_FALSE(usable("_autoClifford"));
  // From here each call takes up the phase the last one ended in. After the wheel stops, the rest
  // takes 31 + 20 + 10 + 9 = 70 ticks.
  const int moving = ticksIn(Clifford::STATUE_PLAYING);
  EXPECT_GE(moving, 76);
  EXPECT_EQ(win().motion().slot(), 4);
  EXPECT_EQ(ticksIn(Clifford::STATUE_RESULT_FLASH), 31);
  ASSERT_TRUE(win().picture());
  EXPECT_EQ(ticksIn(Clifford::STATUE_RESULT_SCALE_BIG), 20);
  // At scale 1.7 the picture is 0.7 of a width wider. Moving it left by half of that, 0.35, keeps
  // it centred on the box: a width of 60 gives a shift of 21.
  const double dW = win().slotBox(4)->width() * 0.35;
  EXPECT_DOUBLE_EQ(win().picture()->x(), win().centreBox()->x() - dW);
  EXPECT_DOUBLE_EQ(win().picture()->scaleX(), 1.7);
  EXPECT_EQ(ticksIn(Clifford::STATUE_RESULT_BIG_SHOWING), 10);
  EXPECT_EQ(win().centreBox()->numText(), "");
  EXPECT_EQ(ticksIn(Clifford::STATUE_RESULT_SCALE_SMALL), 9);
  EXPECT_EQ(Clifford::state(), Clifford::STATUE_READY);
  EXPECT_FALSE(win().picture());
  // The configured count of slot 4 is 4, so the number identifies the prize as well as its
  // arrival, which comes only when the shrinking ends.
  EXPECT_EQ(win().centreBox()->numText(), "4");
  EXPECT_TRUE(usable("_Clifford"));
  EXPECT_EQ(prayers(), 0u);  // normal mode: no next prayer
}

TEST_F(CliffordViewTest, ASecondResultReaimsTheTurningWheelAndASlotOutsideIsIgnored) {
  open();
  prayed(2);
  for (int i = 0; i < 10; ++i) loop.advance(Clifford::TICK_MS);
  // The second result arrives ten ticks into the spin and replaces the target; the wheel stops
  // once, at slot 7.
  prayed(7);
  ticksIn(Clifford::STATUE_PLAYING);
  EXPECT_EQ(win().motion().slot(), 7);
  ticksIn(Clifford::STATUE_RESULT_FLASH);
  ticksIn(Clifford::STATUE_RESULT_SCALE_BIG);
  ticksIn(Clifford::STATUE_RESULT_BIG_SHOWING);
  ticksIn(Clifford::STATUE_RESULT_SCALE_SMALL);
  EXPECT_EQ(win().centreBox()->numText(), "7");
  // The slots run from 0 to 9, so 10 is the first number outside.
  prayed(10);
  EXPECT_EQ(Clifford::state(), Clifford::STATUE_READY);
}

TEST_F(CliffordViewTest, AResultWhileTheWheelWasNeverShownMovesNothing) {
  family(500, 0);
  prayed(3);
  EXPECT_EQ(Clifford::state(), Clifford::STATUE_READY);
  EXPECT_FALSE(wheel()->layoutObject());
}

TEST_F(CliffordViewTest, AWheelDroppedMidSpinLeavesTheNextOneIdle) {
  open();
  prayed(3);
  popup().closeView(*wheel());
  wheel()->clear();
  EXPECT_EQ(Clifford::state(), Clifford::STATUE_READY);
  wheel()->show();
  ASSERT_TRUE(waitFor([&] { return wheel()->layoutObject() != nullptr; }));
  // Here -1 is the wanted answer: in 400 ticks the new wheel never left the ready phase.
  EXPECT_EQ(ticksIn(Clifford::STATUE_READY), -1);
  EXPECT_TRUE(usable("_Clifford"));
}

TEST_F(CliffordViewTest, CloseAndTabsAreRefusedWhileItTurnsAndTheLayerTakingItGivesTipsBack) {
  open();
  prayed(1);
  tap(win().getChild("_tabPerson"));
  wheel()->close();
  // One tip for the refused tab and one for the refused close, in that order.
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_NE(tips[0].find("祈福中不能关闭"), std::string::npos);
  EXPECT_NE(tips[1].find("祈福中不能关闭"), std::string::npos);
  EXPECT_TRUE(wheel()->inStage());
  EXPECT_FALSE(scene->showItemTip());
  // Another normal window takes the wheel off; the spin goes on.
  view->donate()->show();
  ASSERT_TRUE(waitFor([&] { return view->donate()->inStage(); }));
  EXPECT_FALSE(wheel()->inStage());
  EXPECT_TRUE(scene->showItemTip());
  EXPECT_EQ(Clifford::state(), Clifford::STATUE_PLAYING);
  const Clifford* same = &win();
  wheel()->show();
  ASSERT_TRUE(waitFor([&] { return wheel()->inStage(); }));
  // The same address shows that a wheel taken off in mid-spin keeps its layout object and is shown
  // again, not built anew.
  EXPECT_EQ(&win(), same);
  EXPECT_FALSE(scene->showItemTip());
}

TEST_F(CliffordViewTest, TheCheckBeforeAPrayerTestsFamilyTimesContributionAndBagInOrder) {
  EXPECT_EQ(wheel()->checkCanClifford(), CliffordView::NO_FAMILY);
  // Each failing row also fails the checks that come after its own, so the answer proves the
  // order. A contribution of exactly 100 is enough, and with 4 of 5 used the last prayer is still
  // allowed.
  const struct {
    std::int64_t contribution;
    std::int64_t used;
    bool bagFull;
    int check;
  } cases[] = {
      {50, 5, true, CliffordView::NO_TIMES},
      {50, 0, true, CliffordView::CONTRIBUTE_LACK},
      {100, 0, true, CliffordView::PACK_FULL},
      {100, 4, false, CliffordView::CAN_CLIFFORD},
  };
  for (const auto& c : cases) {
    family(c.contribution, c.used);
    // Undoes the one-slot, filled bag of the row before.
    ItemData::updataVectorSize(kBag, 10);
    ItemData::ClearVector(kBag);
    if (c.bagFull) fillBag();
    EXPECT_EQ(wheel()->checkCanClifford(), c.check) << c.check;
  }
}

TEST_F(CliffordViewTest, ThePrayerButtonSendsUnlessShortOfContributionWhichOffersTheDonation) {
  open(500, 5);  // no prayers left: the server refuses
  tap(win().getChild("_Clifford"));
  EXPECT_EQ(prayers(), 1u);
  pastRepeatGuard();
  // The used count goes back to 0 because the times check comes before the contribution check and
  // would hide it.
  root.player()->familycontribute = 10;
  root.player()->roleInfo.cliffordNumUsed = 0;
  tap(win().getChild("_Clifford"));
  EXPECT_EQ(alertText(), "贡献不足，去捐献？");
  answerAlert("_yes");
  EXPECT_TRUE(waitFor([&] { return view->donate()->inStage(); }));
  EXPECT_EQ(prayers(), 0u);
}

// Unlike the single prayer button, the auto button stops at a used-up allowance with a tip and
// sends nothing.
TEST_F(CliffordViewTest, TheAutoButtonAnswersEachFailedCheckAndOtherwiseKeepsPraying) {
  open(500, 5);
  tap(win().getChild("_autoClifford"));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("次数已用完"), std::string::npos);
  root.player()->roleInfo.cliffordNumUsed = 3;
  fillBag();
  tap(win().getChild("_autoClifford"));
  EXPECT_EQ(alertText(), "背包空间不足");
  answerAlert("_yes");
  EXPECT_EQ(win().mode(), Clifford::MODE_NORMAL);
  ItemData::updataVectorSize(kBag, 10);
  tap(win().getChild("_autoClifford"));
  EXPECT_EQ(prayers(), 1u);
  EXPECT_EQ(win().mode(), Clifford::MODE_AUTO);
  EXPECT_TRUE(win().getChild("_autoCliffordCancel")->visible());
  // A spin ends: the next prayer goes out.
  pastRepeatGuard();
  prayed(5);
  // Stepping by ++phase relies on the phase constants being consecutive and in running order.
  for (int phase = Clifford::STATUE_PLAYING; phase <= Clifford::STATUE_RESULT_SCALE_SMALL;
       ++phase) {
    ticksIn(phase);
  }
  EXPECT_EQ(prayers(), 1u);
  // The bag fills during the next spin: auto mode ends after it with the box.
  pastRepeatGuard();
  // Slot 0 still holds the item from fillBag, so one slot means a full bag again.
  ItemData::updataVectorSize(kBag, 1);
  prayed(6);
  for (int phase = Clifford::STATUE_PLAYING; phase <= Clifford::STATUE_RESULT_SCALE_SMALL;
       ++phase) {
    ticksIn(phase);
  }
  EXPECT_EQ(win().mode(), Clifford::MODE_NORMAL);
  EXPECT_EQ(alertText(), "背包空间不足");
  EXPECT_EQ(prayers(), 0u);
}

}  // namespace
}  // namespace familywar
