/*
 * Checks the texts and option buttons of item tooltips. A parse call such as parsePack fills the
 * fields of an ItemInfo from the configuration rows, and getTipsSprite1 then builds the tooltip
 * from them. One ItemInfo is parsed many times within a test, so nothing from an earlier item may
 * show up in a later one. The player's level is static and outlives each test.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "core/utils/LangManager.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"

namespace items {
namespace {

class ItemInfoTest : public uitest::ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
  <equips>
    <equip id="10020001" name="布衣" color="00ff00" icon="cloth" price="120" saleprice="60"
      rule="3" equippoint="1" defense="15" hp="100" professionNeed="-1" levelUser="30"/>
  </equips>
  <commonitems>
    <item id="12040001" name="幸运石" color="00aeef" icon="luck" price="50" rule="5"
      caption="一块石头"/>
  </commonitems>
  <glyphitems>
    <glyphitem id="14010001" name="火球一" skil="1002" rule="2"/>
  </glyphitems>
  <taskitems>
    <taskitem id="13010001" name="信" icon="letter" rule="5"/>
  </taskitems>
</Config>)");
    ItemType::init();
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
    <Lang id="38"><text><![CDATA[类型:$<1>]]></text></Lang>
    <Lang id="1820"><text><![CDATA[不限]]></text></Lang>
    <Lang id="1841"><text><![CDATA[装备需求]]></text></Lang>
    <Lang id="1842"><text><![CDATA[职业:$<1>]]></text></Lang>
    <Lang id="1843"><text><![CDATA[等级:$<1>]]></text></Lang>
    <Lang id="1847"><text><![CDATA[购买条件]]></text></Lang>
    <Lang id="1849"><text><![CDATA[等级达到$<1>]]></text></Lang>
    <Lang id="1851"><text><![CDATA[任务物品]]></text></Lang>
  </Langs></Language>)"));
  }
  void TearDown() override {
    // Level 0 means that no player detail has arrived; a level left behind would give later tests
    // a requirement block they do not expect.
    ItemInfo::roleLv() = 0;
    ControlsFixture::TearDown();
  }

  // The tooltip on a stage, laid out: its texts top first.
  std::vector<std::string> shown(const std::shared_ptr<ItemTip>& tip) {
    stage->addChild(tip);
    std::vector<std::string> texts;
    for (const auto& field : tip->fields()) texts.push_back(field->text());
    return texts;
  }

  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  ItemInfo info;
};

TEST_F(ItemInfoTest, StarLineOnlyFromOneStar) {
  for (const int stars : {3, 0, -1}) {
    info.parsePack(10020001, 1, stars);
    const auto texts = shown(info.getTipsSprite1("", ""));
    // Guards the index below, as the star line is the second text.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1] == "3星", stars == 3) << stars;
  }
}

TEST_F(ItemInfoTest, EquipmentRequirementsByTheOwnLevel) {
  info.parsePack(10020001, 1, 0);
  EXPECT_EQ(info.requirementBlock(), "") << "no block before the first player detail";
  // One level below the 30 the row asks for, so the level line turns red, while the profession
  // line stays grey because -1 admits everyone.
  ItemInfo::roleLv() = 29;
  info.parsePack(10020001, 1, 0);
  const std::string block = info.requirementBlock();
  EXPECT_NE(block.find("<font size=\"12\" color=\"#ff0000\">等级:30</font>"), std::string::npos)
      << block;
  EXPECT_NE(block.find("<font size=\"12\" color=\"#eeeeee\">职业:不限</font>"), std::string::npos)
      << block;
  // The sale price of 60 is used, not the price of 120 in the same row.
  EXPECT_EQ(info.sellLine(), "出售价格：60银币");
  // The requirement counts as met at exactly 30.
  ItemInfo::roleLv() = 30;
  info.parsePack(10020001, 1, 0);
  EXPECT_NE(info.requirementBlock().find("#eeeeee\">等级:30"), std::string::npos);
}

TEST_F(ItemInfoTest, LastRowsAndLastLines) {
  info.parsePack(12040001, 1, -1);
  auto tip = info.getTipsSprite1("", "底行");
  // The line break and two Chinese characters take 1 + 3 + 3 = 7 bytes in UTF-8.
  EXPECT_EQ(tip->tipList().back().substr(tip->tipList().back().size() - 7), "\n底行");
  // The row has a price of 50 but no sale price, and its price must not be offered as one.
  EXPECT_EQ(info.sellLine(), "不可出售");

  // An empty list and a missing list are different cases: the first still writes the heading, the
  // second writes nothing.
  info.parseDiaoWen(14010001, false, ItemInfo::Conditions{});
  EXPECT_EQ(info.lastTip, "购买条件<br/>") << "an empty condition list still titles the block";
  info.parseDiaoWen(14010001, false);
  EXPECT_EQ(info.lastTip, "") << "no list, no last line";

  info.parseSee(14010001);
  info.parseDiaoWen(14010001, false, ItemInfo::Conditions{{1, 20}});
  EXPECT_NE(info.lastTip.find("等级"), std::string::npos) << "a glyph after a preview keeps it";

  // The row has no caption, so a second entry could only be left over from an earlier parse.
  info.parsePack(13010001, 1, -1);
  ASSERT_EQ(info.desList.size(), 1u);
  EXPECT_NE(info.desList[0].find("任务物品"), std::string::npos) << "the quest mark alone";
}

TEST_F(ItemInfoTest, OptionButtonsGoWithABuildWithoutOptions) {
  info.parsePack(12040001, 1, -1);
  std::string chosen;
  auto tip = info.getTipsSprite1("", "", std::vector<std::string>{"使用", "丢弃"},
                                 [&](const std::string& label) { chosen = label; });
  ASSERT_EQ(tip->optionCanvas()->numChildren(), 2);
  // Buttons are named by position from 0, so btn1 carries the second label.
  tip->optionCanvas()->getChildByName("btn1")->dispatchEvent(
      platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(chosen, "丢弃");
  // The tooltip object is reused: the pointer from the first build shows the effect of the second,
  // which must remove the old buttons and detach their canvas.
  info.getTipsSprite1("", "");
  EXPECT_EQ(tip->optionCanvas()->numChildren(), 0);
  EXPECT_EQ(tip->optionCanvas()->parent(), nullptr);
}

}  // namespace
}  // namespace items
