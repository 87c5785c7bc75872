/*
 * Follows a soul's level-up from the button on its tile, through the need and the question, to the
 * request sent to the server. Each test opens the hand window first and enters the level-up window
 * through a tile, then reads its texts, cost boxes, attribute lines and tips. The window keeps its
 * layout when another soul is chosen, so several tests check that nothing of the former soul stays
 * behind. The last one covers the way back, where a push from the server changes the level and
 * closes the window.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandWindowFixture.h"
#include "character/Mod_Player.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/hand/MingHunUpLevel.h"
#include "fatecard/hand/MingHunUpLevelView.h"
#include "items/ItemMingHun.h"
#include "items/ItemTip.h"
#include "items/MCPageBox.h"
#include "shell/effects/MovieEffect.h"
#include "shell/tip/Tip.h"
#include "support/ReplyFrame.h"

namespace fatecard {
namespace {

using items::ItemData;
using test::Body;
using test::kBag;
using test::kHand;
using test::kMe;

// The soul level-up window opened from the hand window's soul tiles.
class MingHunUpLevelViewTest : public test::HandWindowFixture {
 protected:
  std::shared_ptr<MingHunUpLevelView> upLevel() { return view->getView<MingHunUpLevelView>(); }
  // The level-up button of the tile a cell shows, pressed.
  void pressTileButton(const items::BoxGrid& grid) {
    // Dispatching reaches the button even while it is hidden, as it is for a bag soul whose stones
    // are missing. Tests without the stones depend on this; `tapTileButton` needs a button that
    // can really be hit.
    tileButton(grid)->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
    ASSERT_TRUE(waitFor([this] { return upLevel()->inStage(); }));
  }
  // The same, tapped through the stage as a person would.
  void tapTileButton(const items::BoxGrid& grid) {
    const auto bounds = tileButton(grid)->getBounds(stage.get());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    stage->input().pointerMove(x, y);
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
    // When the window is already open this holds at once, so it doesn't prove that the soul has
    // changed. The test has to check the texts for that.
    ASSERT_TRUE(waitFor([this] { return upLevel()->inStage(); }));
  }
  // The tile is the first child of the cell's icon holder. The cell must have been drawn with a
  // tile, as neither the child nor the cast is checked.
  static platform::DisplayObjectPtr tileButton(const items::BoxGrid& grid) {
    const auto tile = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        grid.box()->icon()->getChildAt(0));
    return tile->getChildByName("_levelUp");
  }
  std::string text(const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(upLevel()->layout()->getChild(name))
        ->text();
  }
  // The colour of the text's first character, as six hex digits.
  std::string colourOf(const char* name) {
    const auto field =
        std::dynamic_pointer_cast<platform::TextField>(upLevel()->layout()->getChild(name));
    char hex[8];
    // Leading zeros are kept, so 0x00FF00 gives "00FF00". A text without a colour gives "000000"
    // and can't be told from a black one.
    std::snprintf(hex, sizeof hex, "%06X", field->getTextFormat(0, 1).color.value_or(0));
    return hex;
  }
  // The name line of the item tip registered for the target; "(none)" without one.
  static std::string tipName(const platform::DisplayObjectPtr& target) {
    // Tips are looked up by the display object itself, and only the first content of an entry is
    // read. An entry with no contents counts as no tip.
    const auto& targets = shell::Tip::getInstance().targets();
    const auto found = targets.find(target);
    if (found == targets.end() || found->second.contents.empty()) return "(none)";
    const auto tip = std::dynamic_pointer_cast<items::ItemTip>(found->second.contents[0]);
    return tip ? tip->tipName() : "(not an item tip)";
  }
  // `line` counts the attribute lines from 0, and `name` picks the text field within that line.
  std::string lineValue(int line, const char* name) {
    const auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        upLevel()->layout()->lines()->getChildAt(line));
    return std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName(name))->text();
  }
};

TEST_F(MingHunUpLevelViewTest, TheNeedTurnsRedOneShortAndTheLevelUpAsksThenSends) {
  hand->addMingHun(1, test::soul(test::kSoul1, 2, "c1"), true);  // 200 soul power, no item
  open();
  // The need is written as held/needed. Exactly 200 of 200 is enough and stays green; 199 is the
  // first amount that turns red.
  data.player()->roleInfo.hunLi = 200;
  pressTileButton(handCell(1));
  EXPECT_EQ(colourOf("_TxtNeedHunLi"), "4DA24D");
  EXPECT_EQ(text("_TxtNeedHunLi"), "200/200");
  for (const auto& box : upLevel()->layout()->costBoxes()) {
    EXPECT_TRUE(box->lock()) << "no cost item";
  }
  data.player()->roleInfo.hunLi = 199;
  // The amount was changed behind the window's back, so the window has to be told to draw again.
  upLevel()->update();
  EXPECT_EQ(colourOf("_TxtNeedHunLi"), "FF0000");

  upLevel()->layout()->getChild("_BtnUpgrade")->dispatchEvent(
      platform::Event(platform::MouseEvent::CLICK, true));
  // One point short, the button brings up the shortage instead of the question, and answering yes
  // to it sends no level-up.
  EXPECT_EQ(alertText(), "魂力不足");
  answerAlert("_yes");
  EXPECT_TRUE(requestsOf(Mod_MingPai::MingHunLevelUp, 0).empty());

  data.player()->roleInfo.hunLi = 200;
  upLevel()->layout()->getChild("_BtnUpgrade")->dispatchEvent(
      platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(alertText(), "需要魂力200");
  answerAlert("_yes");
  const auto sent = requestsOf(Mod_MingPai::MingHunLevelUp, 1);
  ASSERT_EQ(sent.size(), 1u);
  // The request is const and reading moves the position, so the body is copied. The fields come in
  // this order: container, cell, the soul's GUID, the owner.
  platform::ByteArray body = sent[0].body;
  EXPECT_EQ(body.readByte(), kHand);
  EXPECT_EQ(body.readByte(), 1) << "the cell";
  EXPECT_EQ(core::DataUtils::read(core::DataUtils::GuidUtil, body).asText(), "c1");
  EXPECT_EQ(core::DataUtils::read(core::DataUtils::GuidUtil, body).asText(), kMe);
}

TEST_F(MingHunUpLevelViewTest, ATopSoulShowsItselfTwiceWithoutButtonAndABagSoulItsCostItem) {
  // The level 4 soul goes to slot 0 and a level 1 soul to slot 1. The window opens on the lower
  // one and is switched to the top one later.
  ItemData::addItem(kBag, test::soul(test::kSoul1, 4, "top"), 0, true);
  inBag(1, test::kSoul1);
  open();
  pressTileButton(bagCell(1));
  // This reference is used again after the switch, so the later checks look at the same boxes and
  // buttons, now refilled.
  const auto& layout = *upLevel()->layout();
  const auto& boxes = layout.costBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  // The four boxes form two rows of two: box 1 stands to the right of box 0, and box 2 begins the
  // second row.
  EXPECT_EQ(boxes[1]->content()->x(), 230) << "row by row, left to right";
  EXPECT_EQ(boxes[2]->content()->y(), 250);
  EXPECT_FALSE(boxes[0]->lock());
  // None held of the two stones needed. The soul costs a single kind of item, so box 1 is locked.
  EXPECT_EQ(boxes[0]->numText()->text(), "0/2");
  EXPECT_TRUE(boxes[1]->lock());
  EXPECT_TRUE(layout.getChild("_BtnUpgrade")->visible());
  // Two attributes: two lines, now and after (the next soul's level 1).
  ASSERT_EQ(layout.lines()->numChildren(), 2);
  const auto line = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      layout.lines()->getChildAt(0));
  const auto field = [&line](const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(line->getChildByName(name))->text();
  };
  EXPECT_EQ(field("_TxtValue"), "30");
  EXPECT_EQ(field("_TxtValueNext"), "30");

  // Level 4 of soul 1 is its top ("resultitem" -1 in the row).
  upLevel()->selectItemMingHun(bagCell(0).item());
  upLevel()->update();
  EXPECT_FALSE(layout.getChild("_BtnUpgrade")->visible());
  EXPECT_TRUE(layout.getChild("_TxtTopLevel")->visible());
  EXPECT_EQ(text("_TxtNeedHunLi"), "--");
  // Box 0 was open with "0/2" for the soul before, so both its lock and its text have to be reset.
  EXPECT_TRUE(boxes[0]->lock());
  EXPECT_EQ(boxes[0]->numText()->text(), "");
}

TEST_F(MingHunUpLevelViewTest, AnotherSoulsButtonWhileOpenShowsThatSoulItsCostAndItsRequest) {
  hand->addMingHun(1, test::soul(test::kSoul1, 2, "c1"), true);  // 200 soul power, no item
  hand->addMingHun(2, test::soul(test::kSoul1, 1, "c2"), true);  // 100 and two stones
  // The two stones lie in separate bag slots and must be added up to reach the "2/2" below.
  ItemData::addItem(ItemData::EM_ITEM_CONTAINER_BAG, items::ItemBase::CreateItem(test::kPill), 0,
                    true);
  ItemData::addItem(ItemData::EM_ITEM_CONTAINER_BAG, items::ItemBase::CreateItem(test::kPill), 1,
                    true);
  // Enough for either soul, 200 or 100, so only the stone cost differs between them.
  data.player()->roleInfo.hunLi = 300;
  open();
  tapTileButton(handCell(1));
  const auto& layout = *upLevel()->layout();
  const auto& box = *layout.costBoxes()[0];
  EXPECT_EQ(text("_TxtNeedHunLi"), "300/200");
  EXPECT_TRUE(box.lock());
  // A locked box must carry no item tip.
  EXPECT_EQ(tipName(box.content()), "(none)");
  EXPECT_NE(tipName(layout.soulHolder(0)).find("青龙二"), std::string::npos);

  // The window stays open and changes its soul. `box` is still the same object, so these checks
  // show it going from locked to "2/2" with a tip.
  tapTileButton(handCell(2));
  EXPECT_EQ(text("_TxtNeedHunLi"), "300/100");
  EXPECT_FALSE(box.lock());
  EXPECT_EQ(box.numText()->text(), "2/2");
  EXPECT_NE(tipName(box.content()).find("魂石"), std::string::npos);
  EXPECT_NE(tipName(layout.soulHolder(0)).find("青龙一"), std::string::npos);
  EXPECT_EQ(lineValue(1, "_TxtValue"), "5") << "the second soul's attributes";

  layout.getChild("_BtnUpgrade")->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(alertText(), "需要魂力100");
  answerAlert("_yes");
  const auto sent = requestsOf(Mod_MingPai::MingHunLevelUp, 1);
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray body = sent[0].body;
  EXPECT_EQ(body.readByte(), kHand);
  // The request must name the soul now shown: cell 2 and "c2", not cell 1 from the first tap.
  EXPECT_EQ(body.readByte(), 2) << "the second soul's cell";
  EXPECT_EQ(core::DataUtils::read(core::DataUtils::GuidUtil, body).asText(), "c2");
}

TEST_F(MingHunUpLevelViewTest, TheUpgradeEffectPlaysOnceOverEachSoulFromItsHolder) {
  inHand(0, test::kSoul1);
  open();
  pressTileButton(handCell(0));
  const std::string movie =
      std::string("assets/") + shell::MovieEffect::FOLDER + "upgrade" + launcher::URI::MOVIE_SUFFIX;
  // The movie has to be in the package before the effect is started, as the effect loads it from
  // there.
  inPackage(movie, readFile(std::filesystem::path(VORN_ASSET_DIR) / movie));
  const auto& layout = *upLevel()->layout();
  upLevel()->layout()->showUpgradeEffect();
  // A copy of the pointer, kept to compare with the effect after the second start.
  const auto first = layout.upgradeEffect(0);
  for (int at : {0, 1}) {
    const auto& effect = layout.upgradeEffect(at);
    ASSERT_TRUE(effect) << at;
    EXPECT_EQ(effect->id(), shell::MovieEffect::EFFECT_UPGRADE);
    EXPECT_EQ(effect->parent(), layout.content());
    // The frames arrive some time after the effect is made, so the test waits for them before it
    // asks whether the effect plays.
    ASSERT_TRUE(waitFor([&] { return !effect->frames().empty(); }));
    EXPECT_TRUE(effect->isPlaying());
    const auto holder = layout.getChild(at == 0 ? "_McIcon" : "_McIconNext");
    // The effect is a child of the layout's content and takes over the coordinates of the holder
    // it covers: the present soul's at 0, the next one's at 1.
    EXPECT_EQ(effect->x(), holder->x()) << at;
    EXPECT_EQ(effect->y(), holder->y()) << at;
  }
  upLevel()->layout()->showUpgradeEffect();
  EXPECT_EQ(layout.upgradeEffect(0), first) << "made once";
}

TEST_F(MingHunUpLevelViewTest, ALevelPushOfAShownSoulClosesTheWindowEvenWithTheHandClosed) {
  inHand(0, test::kSoul1);
  open();
  pressTileButton(handCell(0));
  // With the hand window closed first, the level-up window has to react to the push on its own.
  window->close();
  Body push;
  // The push names the owner and the soul "c0" and ends with the new level, 2. The soul was made
  // at level 1, so the last check shows that the hand's own data was changed.
  push.guid(kMe).guid("c0").i8(0).i8(2);
  gameServer.send(support::replyFrame(Mod_MingPai::updateMingHunAttr.protocol_res, push.bytes()));
  ASSERT_TRUE(waitFor([this] { return !upLevel()->inStage(); }));
  EXPECT_EQ(std::dynamic_pointer_cast<items::ItemMingHun>(hand->GetMingHun(0))->level(), 2);
}

}  // namespace
}  // namespace fatecard
