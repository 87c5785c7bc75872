/*
 * Checks the rules for opening caves, paying for attacks, previewing drops and naming the dragon.
 * The tests build cave and attack objects directly on the fixture's config rows and the player's
 * data, then change level, money or held items between calls. Refusals are read from the tips
 * shown, which collect over a test unless it clears them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DragonFixture.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "loot/DragonAttackType.h"
#include "loot/DragonCavesType.h"
#include "loot/dragon/DragonAttackInfo.h"
#include "loot/dragon/DragonCaveInfo.h"
#include "platform/formats/Xml.h"

namespace loot {
namespace {

using testing::kGem;
using testing::kPill;
using testing::kStone;

class DragonRulesTest : public testing::DragonFixture {
 protected:
  ~DragonRulesTest() override {
    // The item containers are static and outlive the fixture, so pills left here would count in
    // the next test. Only slots 0 to 2 are emptied; hold has to stay within them.
    for (const int container : {items::ItemData::EM_ITEM_CONTAINER_BAG,
                                items::ItemData::EM_ITEM_CONTAINER_STORAGE}) {
      for (int slot = 0; slot < 3; ++slot) items::ItemData::delItem(container, slot, true);
    }
  }
  void hold(int container, int slot, int tableId, int count) {
    const auto item = items::ItemBase::CreateItem(tableId);
    item->num(count);
    items::ItemData::addItem(container, item, slot, true);
  }
  static std::vector<int> values(const DragonDropList& list) {
    std::vector<int> out;
    for (const auto& entry : list) out.push_back(entry.value);
    return out;
  }
};

TEST_F(DragonRulesTest, TheOpeningLevelIsEnoughAndOneBelowIsRefusedInRed) {
  DragonCaveInfo cave(2, &data);
  EXPECT_TRUE(cave.canUse()) << "level 30 of 30";
  // The level is read at each call, so the same cave object now refuses.
  data.player()->level = 29;
  EXPECT_FALSE(cave.checkCanOpen());
  EXPECT_EQ(shownTips(), (std::vector<std::string>{"[700]"}));
  // The opening tag has 22 characters, the text 7 and the closing tag 7, which makes 36.
  EXPECT_EQ(cave.tipStr().substr(0, 36), "<font color='#ff0000'>[703]30</font>");
}

TEST_F(DragonRulesTest, OpeningPricesAndTheirTooltipLines) {
  struct Case {
    int level;
    std::int64_t coins;
    std::int64_t ingots;
    bool opens;
    const char* costName;
    std::string tip;  // empty: not looked at
  };
  // The first two droppable items of these caves, then the closing text.
  const std::string drops =
      "<font color='#ffffff'>体力药</font>,<font color='#00aeef'>幸运石</font>,[1410]";
  // The player's level 30 meets every cave's opening level, so only the price decides. Caves 2 and
  // 3 are tried at the exact price and one below it, and 1000 coins do not help where 50 ingots
  // are asked. Caves 1 and 4 cost nothing, so their tooltips have no price line.
  const std::vector<Case> cases = {
      {1, 0, 0, true, "-1", "[703]20\n[40]" + drops + "\n[1402]"},
      {4, 0, 0, true, "银币", "[703]1\n[40]" + drops + "\n[1402]"},
      {2, 500, 0, true, "银币", "[703]30\n[1401]500银币\n[40]" + drops + "\n[1402]"},
      {2, 499, 0, false, "银币", ""},
      {3, 0, 50, true, "元宝", ""},
      {3, 1000, 49, false, "元宝", ""},
  };
  for (const Case& c : cases) {
    // Without this, a refusal would be compared with the tips of earlier cases as well.
    tips.clear();
    data.player()->roleInfo.money = c.coins;
    data.player()->roleInfo.gold = c.ingots;
    DragonCaveInfo cave(c.level, &data);
    EXPECT_EQ(cave.checkCanOpen(), c.opens) << c.level << " " << c.coins << " " << c.ingots;
    EXPECT_EQ(cave.openCostTypeName(), c.costName);
    if (!c.opens) {
      EXPECT_EQ(shownTips(), (std::vector<std::string>{std::string(c.costName) + "[1380]"}));
    }
    if (!c.tip.empty()) {
      EXPECT_EQ(cave.tipStr(), c.tip) << c.level;
    }
  }
  DragonCaveInfo open(2, &data);
  open.open = true;
  data.player()->roleInfo.money = 0;
  EXPECT_TRUE(open.checkCanOpen()) << "an open cave asks only the level";
  // Price, currency and cave name fill the three places of text 1404.
  EXPECT_EQ(open.openConfirm(), "[1404:500银币龙穴2]");
}

TEST_F(DragonRulesTest, AttacksArePaidInIngotsOrInItemsOfBagAndStorage) {
  DragonAttackInfo ingots(1, &data);
  data.player()->roleInfo.gold = 2;
  EXPECT_TRUE(ingots.checkCanAttack()) << "the price equals the ingots";
  data.player()->roleInfo.gold = 1;
  EXPECT_FALSE(ingots.checkCanAttack());
  EXPECT_EQ(shownTips(), (std::vector<std::string>{"[39]"}));

  DragonAttackInfo pills(2, &data);
  // Style 2 costs three pills. Two in the bag fall short, and the one stored below completes the
  // sum.
  hold(items::ItemData::EM_ITEM_CONTAINER_BAG, 0, kPill, 2);
  EXPECT_FALSE(pills.checkCanAttack());
  EXPECT_EQ(shownTips().back(), "体力药[1380]");
  hold(items::ItemData::EM_ITEM_CONTAINER_STORAGE, 0, kPill, 1);
  EXPECT_TRUE(pills.checkCanAttack()) << "2 in the bag and 1 stored";

  EXPECT_EQ(ingots.attackConfirm(), "你确定花费2元宝进行攻击吗？");
  EXPECT_EQ(pills.attackConfirm(), "你确定消耗3个体力药进行攻击吗？");
  EXPECT_EQ(ingots.tipStr(), "[1381]2元宝,[1382:3]");
  EXPECT_EQ(pills.tipStr(), "[1381]3个体力药,[1382:4]");
  // Style 99 has no row: the cost name falls back to a question mark and the confirmation leaves
  // out the price.
  EXPECT_EQ(DragonAttackInfo(99).costTypeName(), "?");
  EXPECT_EQ(DragonAttackInfo(99).attackConfirm(), "进行攻击吗？");
}

TEST_F(DragonRulesTest, DropPreviewsSkipEmptyAndRatelessPositionsAndMergeOnce) {
  DragonAttackInfo first(1, &data);
  // The third position reads -1|12040002 with the rate 50|5. Only the part before the bar counts,
  // and -1 is no item.
  EXPECT_EQ(values(first.dropList()), (std::vector<int>{kPill, kStone})) << "-1 and after | skipped";
  EXPECT_EQ(values(DragonAttackInfo(2).dropList()), (std::vector<int>{kStone, kGem})) << "rate 0";
  DragonCaveInfo cave(1, &data);
  // Styles 1, 2 and 3 give pill and stone, stone and gem, and gem. Each item is kept once, in the
  // order it first appears.
  EXPECT_EQ(values(cave.dropList()), (std::vector<int>{kPill, kStone, kGem}));
  // Keeps the address, not a copy, so the later comparison shows that the list was not built anew.
  const auto* attacks = &cave.attackList();
  cave.state = 1;
  EXPECT_EQ(cave.attackList().size(), 1u);
  cave.state = 0;
  EXPECT_EQ(&cave.attackList(), attacks) << "state 0's list is kept";
  // No attack styles belong to this state, so both lists are empty rather than those of state 0.
  cave.state = -1;
  EXPECT_TRUE(cave.attackList().empty());
  EXPECT_TRUE(cave.dropList().empty());
}

TEST_F(DragonRulesTest, RatesAreRealNumbersAndABadRateDropsNothing) {
  struct Case {
    const char* rate;
    bool drops;
  };
  // A rate counts only if the whole text is a finite number above zero. Spaces around it are
  // accepted, while a trailing x is not, and 1e999 is too large for a double.
  for (const Case& c :
       {Case{"0.5", true}, Case{" 2 ", true}, Case{"1e-3", true}, Case{"0", false},
        Case{"-0.5", false}, Case{"", false}, Case{"half", false}, Case{"0.5x", false},
        Case{"nan", false}, Case{"inf", false}, Case{"1e999", false}}) {
    SCOPED_TRACE(c.rate);
    // Rebuilds the config with the rate under test for the stone and 1 for the gem. The gem
    // therefore remains in every case, which shows that a bad rate removes only its own item. The
    // types have to be initialised again to take up the new rows.
    launcher::Config::GAME_CONFIG() =
        platform::Xml::parse(std::string(R"(<Config><commonitems>
          <item id="12040001" name="幸运石" color="00aeef" icon="12040001" rule="2"/>
          <item id="12040002" name="高级幸运石" color="c040ff" icon="12040002" rule="2"/>
        </commonitems>
        <DragonCaves><DragonCave level="1" openlevel="1" costtype="-1" attckstyle="1"/></DragonCaves>
        <DragonAttacks><DragonAttack style="1" item="12040001,12040002" itemrate=")") +
                             c.rate + R"(,1"/></DragonAttacks></Config>)");
    items::ItemType::init();
    DragonCavesType::init();
    DragonAttackType::init();
    const std::vector<int> expected =
        c.drops ? std::vector<int>{kStone, kGem} : std::vector<int>{kGem};
    EXPECT_EQ(values(DragonAttackInfo(1).dropList()), expected);
    DragonCaveInfo cave(1, &data);
    // The gem's name ends with the stone's name, so searching for the name alone would match
    // either way. The gem comes last and is followed by the closing text, so only the stone can
    // precede another font tag.
    EXPECT_EQ(cave.dropListStr().find("幸运石</font>,<font") != std::string::npos, c.drops)
        << cave.dropListStr();
  }
}

TEST_F(DragonRulesTest, TheDragonIsWoundedAtAFifthOfItsMaximumAndNamedByState) {
  struct Case {
    int level;
    int state;
    int hp;
    bool hurt;
  };
  // The maximum depends on the state. For cave 1 it is 1000, 2000 and 5000, so the limits are 200,
  // 400 and 1000: 200 counts as wounded, 201 and 1001 do not. With no maximum, as in cave 3 or
  // state -1, zero hit points are not a wound.
  const std::vector<Case> cases = {{1, 0, 200, true},  {1, 0, 201, false}, {1, 1, 400, true},
                                   {1, 2, 1001, false}, {3, 0, 0, false},  {1, -1, 0, false}};
  for (const Case& c : cases) {
    DragonCaveInfo cave(c.level, &data);
    cave.state = c.state;
    cave.hp = c.hp;
    EXPECT_EQ(cave.isHurted(), c.hurt) << c.level << "/" << c.state << "/" << c.hp;
  }
  DragonCaveInfo cave(2, &data);
  // The number in the name is the cave's opening level, 30 for cave 2.
  EXPECT_EQ(cave.getDragonName(0), "小龙30");
  EXPECT_EQ(cave.getDragonName(1), "巨龙30");
  EXPECT_EQ(cave.getDragonName(2), "龙王");
  EXPECT_EQ(cave.getDragonName(3), "");
  EXPECT_EQ(cave.stateNext(), 1);
  // A cave left as built is in state 0, so this is the row's hp and not its dragonhp of 4000.
  EXPECT_EQ(cave.hpMax(), 2000);
}

}  // namespace
}  // namespace loot
