/*
 * Checks the small goal panel by tapping its parts and feeding it goals through update, then
 * reading back the visibility, texts, colours and flash of its display objects. The panel sits on
 * the fixture's stage for the whole test. What it shows depends on the goal passed in and also on
 * HeLuoData, which can hide it whatever the goal says.
 */
#include <memory>

#include <gtest/gtest.h>

#include "UnlockFixture.h"
#include "hud/functionopen/HeLuoMini.h"
#include "platform/core/ByteArray.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "progress/HeLuoData.h"
#include "progress/HeLuoInfo.h"
#include "shell/effects/MovieEffect.h"

namespace hud {
namespace {

using progress::HeLuoData;

class HeLuoMiniTest : public testing::UnlockFixture {
 protected:
  HeLuoMiniTest() {
    panel = std::make_shared<HeLuoMini>();
    stage->addChild(panel->content());
  }
  platform::TextField& text(const char* name) {
    auto box = std::dynamic_pointer_cast<platform::Sprite>(panel->getChild("_mc"));
    return dynamic_cast<platform::TextField&>(*box->getChildByName(name));
  }
  // The colour is read from the field's default format; a format without one reads as 0.
  std::uint32_t infoColour() {
    return text("_txtTargetInfo").defaultTextFormat().color.value_or(0);
  }
  // The flash counts as on only while it is a child of the box, so an effect that exists but has
  // been detached reads as off.
  bool flashing() { return panel->flash() && panel->flash()->parent() == panel->getChild("_mc"); }

  std::shared_ptr<HeLuoMini> panel;
};

TEST_F(HeLuoMiniTest, TheFoldButtonFoldsAndUnfoldsTheBoxWithItsArrow) {
  const auto box = panel->getChild("_mc");
  const auto arrow = std::dynamic_pointer_cast<platform::MovieClip>(panel->getChild("_Arrow"));
  EXPECT_TRUE(box->visible());  // as placed
  EXPECT_EQ(arrow->currentFrame(), 2);
  tap(panel->getChild("_Btn"));
  EXPECT_FALSE(box->visible());
  EXPECT_EQ(arrow->currentFrame(), 1);
  tap(panel->getChild("_Btn"));
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(arrow->currentFrame(), 2);

  // A tap on the box itself, unlike one on the fold button, runs the onShow callback.
  int opened = 0;
  panel->onShow([&] { ++opened; });
  tap(box);
  EXPECT_EQ(opened, 1);
}

TEST_F(HeLuoMiniTest, TheGoalIsColouredByItsStatusAndHighlightedWhileClaimable) {
  panel->update({.targetName = "初入江湖",
                 .targetInfo = "升到10级",
                 .statue = HeLuoData::STATUS_UN_COMPLATE});
  EXPECT_EQ(text("_txtTargetName").text(), "初入江湖");
  EXPECT_EQ(text("_txtTargetInfo").text(), "升到10级");
  EXPECT_EQ(infoColour(), HeLuoData::COLOR_UN_COMPLATE);
  EXPECT_FALSE(flashing());

  panel->update({.targetName = "初入江湖",
                 .targetInfo = "升到10级",
                 .statue = HeLuoData::STATUS_CAN_COMPLATE});
  EXPECT_EQ(infoColour(), HeLuoData::COLOR_CAN_COMPLATE);
  EXPECT_TRUE(flashing());
  EXPECT_EQ(panel->flash()->scaleX(), HeLuoMini::FLASH_SCALE_X);

  panel->update(
      {.targetName = "初入江湖", .targetInfo = "升到10级", .statue = HeLuoData::STATUS_COMPLATE});
  EXPECT_EQ(infoColour(), HeLuoData::COLOR_COMPLATE);
  EXPECT_FALSE(flashing());

  // Status 3 matches none of the coloured cases, so the texts change and the colour of the
  // completed goal remains.
  panel->update({.targetName = "小有名气",
                 .targetInfo = "未开启",
                 .statue = 3});  // not open: the colour before stays
  EXPECT_EQ(text("_txtTargetName").text(), "小有名气");
  EXPECT_EQ(infoColour(), HeLuoData::COLOR_COMPLATE);
}

// The goal given here is claimable and would normally flash, but the claimed state held in
// HeLuoData takes precedence and hides the whole panel.
TEST_F(HeLuoMiniTest, AnyGoalHidesThePanelOnceEveryGoalIsClaimed) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  for (const std::int32_t value : {2, -1, 0}) body.writeInt(value);
  // Writing leaves the position at the end, so it is rewound for updateHeLuo to read from the
  // start.
  body.setPosition(0);
  data.createObject<HeLuoData>()->updateHeLuo(body);
  panel->update({.targetName = "初入江湖",
                 .targetInfo = "升到10级",
                 .statue = HeLuoData::STATUS_CAN_COMPLATE});
  EXPECT_FALSE(panel->content()->visible());
  EXPECT_FALSE(flashing());
}

}  // namespace
}  // namespace hud
