#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RecordingTip.h"
#include "RoleInfoFixture.h"
#include "character/PetType.h"
#include "character/PlayerData.h"
#include "character/PlayerRoleInfo.h"
#include "crafting/Holes.h"
#include "launcher/Config.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "role/MCRoleBox.h"
#include "role/PetGetLevel.h"
#include "role/PetInfoExt.h"
#include "role/RoleInfoExt.h"
#include "shell/effects/MovieEffect.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"

namespace role {
namespace {

using character::PlayerRoleInfo;

class RolePagesTest : public testing::RoleInfoFixture {
 protected:
  RolePagesTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <PetAttrs>
        <PetAttr id="7" professional="敏捷" effectAttackbyLevel="12" effectDefendbyLevel="8"
                 effectHpbyLevel="30" chengzhang="120"/>
      </PetAttrs>
      <PetScores/>
      <PetGrows>
        <PetGrow id="1" vaule="60" color="FFFFFF"/>
        <PetGrow id="2" vaule="80" color="00FF00"/>
      </PetGrows>
      <PetGetLevels>
        <PetGetLevel id="40" level="40" costtype="1" costvalue="100" feisheng="10" gold="50"/>
      </PetGetLevels>
    </Config>)");
    character::PetType::init();
    PetGetLevel::init();
  }

  static std::string text(const core::BaseSpritePane& page, const char* name) {
    if (const auto label = std::dynamic_pointer_cast<ui::Label>(page.getChild(name))) {
      return label->text();
    }
    const auto field = std::dynamic_pointer_cast<platform::TextField>(page.getChild(name));
    return field ? field->text() : "(missing)";
  }

  static PlayerRoleInfo pet(std::int64_t grow) {
    PlayerRoleInfo record;
    record.id = "0000000200000007";
    record.name = "小狐狸";
    record._tableId = 7;
    record.ispet = true;
    record.grow = grow;
    return record;
  }

  testing::RecordingTip tip;
};

TEST_F(RolePagesTest, PlayerPageShowsStrengthNumbersAndTheFullName) {
  RoleInfoExt page;
  page.setTip(&tip);
  EXPECT_EQ(tip.of(page.getChild("_nameBack")), "人物名字");
  EXPECT_EQ(tip.of(page.getChild("_hpBack")), "生命上限");

  PlayerRoleInfo record;
  record.id = "0000000100000001";
  character::PlayerData::VodaiAttrCache.erase(record.id);  // the cache outlives a run
  record.name = "<b>阿飞</b>";
  record.hit = 12.5;
  record.dodge = 12;
  record.CriticalDamage = 150;
  record.hpMax = 1000;
  record.hp = 10;
  record.attack = 100;
  record.defend = 20;
  page.updateRoleInfo(&record);
  EXPECT_EQ(text(page, "_hit"), "12.5");
  EXPECT_EQ(text(page, "_dodge"), "12");
  EXPECT_EQ(text(page, "_criticalHurt"), "150%");
  EXPECT_EQ(text(page, "_hp"), "1000") << "the maximum life";
  EXPECT_EQ(text(page, "_battleStrength"), "16");
  EXPECT_EQ(text(page, "_warStrength"), "战力：16");
  EXPECT_EQ(text(page, "_fullName"), "<b>阿飞</b>") << "a name stays text";
  EXPECT_EQ(text(page, "_vodai"), "1") << "no fate-card message yet";
  EXPECT_EQ(tip.of(page.getChild("_btnVodai")), "");

  record.familyName = "青云";
  character::PlayerData::getVodaiAttrByGuid(record.id) = {"同花", 7};
  page.updateRoleInfo(&record);
  EXPECT_EQ(text(page, "_fullName"), "<b>阿飞</b>[青云]");
  const auto fullName = std::dynamic_pointer_cast<platform::TextField>(page.getChild("_fullName"));
  EXPECT_NE(fullName->htmlText().find("ff00"), std::string::npos) << fullName->htmlText();
  EXPECT_EQ(text(page, "_vodai"), "7");
  EXPECT_EQ(tip.of(page.getChild("_btnVodai")), "同花");

  page.updateRoleInfo(nullptr);
  EXPECT_EQ(text(page, "_battleStrength"), "1") << "all zeros still show 1";
  EXPECT_EQ(text(page, "_warStrength"), "战力：1");
}

TEST_F(RolePagesTest, PlayerPageBuildsItsTenSlotsInPlaceOfThePlaceholders) {
  RoleInfoExt page;
  ASSERT_EQ(page.boxList().size(), RoleInfoExt::SLOTS);
  for (const auto& slot : RoleInfoExt::SLOT_TABLE) {
    EXPECT_FALSE(page.getChild(slot.placeholder)) << slot.placeholder;
  }
  const auto& weapon = *page.boxList()[0];
  EXPECT_EQ(weapon.content()->parent(), page.Instance());
  EXPECT_EQ(page.Instance()->getChildIndex(page.boxList()[9]->content()),
            page.Instance()->numChildren() - 1)
      << "the slots lie over the page";
}

TEST_F(RolePagesTest, SlotHoldsPicturesUnderItsHighlightAndCallsItsUpgradeButton) {
  MCRoleBox box("MC_Box_MaoZi");
  EXPECT_FALSE(box.light());
  EXPECT_FALSE(box.btnUpdate()->visible());
  EXPECT_TRUE(box.bgType());
  EXPECT_LT(box.content()->getChildIndex(box.icon()),
            box.content()->getChildIndex(box.content()->getChildByName("MCLight")));

  box.setIcon(nullptr);
  EXPECT_EQ(box.icon()->numChildren(), 0) << "an empty holder stays empty";
  box.setIcon(std::make_shared<platform::Sprite>());
  box.setIcon(std::make_shared<platform::Sprite>());
  EXPECT_EQ(box.icon()->numChildren(), 2) << "two pictures one over the other";

  tap(box.btnUpdate());  // no callback: nothing
  int clicks = 0;
  box.setOnUpdateEquip([&clicks] { ++clicks; });
  tap(box.btnUpdate());
  EXPECT_EQ(clicks, 1);

  box.setLockLight(true);
  EXPECT_TRUE(box.light());
  box.content()->dispatchEvent(platform::Event(platform::MouseEvent::ROLL_OUT));
  EXPECT_TRUE(box.light()) << "the page lights its slots, not the bare widget";
}

TEST_F(RolePagesTest, PetPageRatesFollowTheGrowthAndABlankPetShowsZeroWithoutTips) {
  PetInfoExt page;
  page.setTip(&tip);
  struct Case {
    std::int64_t grow;
    const char* attack;
    const char* defend;
    const char* life;
  };
  for (const Case& c : {Case{35, "16.20", "10.80", "40.50"}, Case{0, "12.00", "8.00", "30.00"}}) {
    const PlayerRoleInfo record = pet(c.grow);
    page.updateRoleInfo(&record);
    EXPECT_EQ(text(page, "_AttackRate"), c.attack) << c.grow;
    EXPECT_EQ(text(page, "_DefenseRate"), c.defend) << c.grow;
    EXPECT_EQ(text(page, "_HealthRate"), c.life) << c.grow;
    EXPECT_EQ(tip.of(page.getChild("_AttackRateBack")), std::string("攻击成长") + c.attack);
    EXPECT_EQ(tip.of(page.getChild("_Grow")), "每点成长：攻击0.12 防御0.08 生命0.30");
  }
  page.updateRoleInfo(nullptr);
  for (const char* rate : {"_AttackRate", "_DefenseRate", "_HealthRate"}) {
    EXPECT_EQ(text(page, rate), "0") << rate;
  }
  for (const char* area : {"_AttackRateBack", "_DefenseRateBack", "_HealthRateBack", "_Grow"}) {
    EXPECT_EQ(tip.of(page.getChild(area)), "(none)") << area;
  }
  EXPECT_EQ(text(page, "_Quality"), "1");
}

TEST_F(RolePagesTest, PetNameTakesTheColourOfItsGrowthTier) {
  PetInfoExt page;
  const auto name = std::dynamic_pointer_cast<platform::TextField>(page.getChild("_RoleName"));
  struct Case {
    std::int64_t grow;
    std::uint32_t colour;
  };
  for (const Case& c : {Case{60, 0xFFFFFF}, Case{61, 0x00FF00}, Case{500, 0xFFFFFF}}) {
    const PlayerRoleInfo record = pet(c.grow);
    page.updateRoleInfo(&record);
    EXPECT_EQ(name->textColor(), c.colour) << c.grow;
    EXPECT_EQ(name->text(), "小狐狸");
  }
  const PlayerRoleInfo full = pet(500);
  page.updateRoleInfo(&full);
  const auto grow = std::dynamic_pointer_cast<ui::ProgressBar>(page.getChild("_Grow"));
  EXPECT_EQ(grow->pos(), grow->total()) << "growth above the maximum fills the bar";
}

TEST_F(RolePagesTest, PetHolesShowLockedHolesUntilTheListHoldsThePet) {
  PetInfoExt page;
  page.setTip(&tip);
  page.renderCurrPetLingShi("0000000200000007");
  for (const auto& hole : page.holes()->holeList()) {
    EXPECT_TRUE(hole.lock);
    EXPECT_FALSE(hole.button->visible());
    EXPECT_EQ(tip.of(hole.hole), "(none)");
  }
  crafting::Holes::Entries entries;
  entries[0] = crafting::HoleEntry{false, false, -1, "", false, -1};
  entries[1] = crafting::HoleEntry{true, false, -1, "", false, 30};
  page.updateLingShiList({{"0000000200000007", entries}});
  page.renderCurrPetLingShi("0000000200000009");
  EXPECT_TRUE(page.holes()->holeList()[0].lock) << "a pet absent from the lists";
  page.renderCurrPetLingShi("0000000200000007");
  const auto& holes = page.holes()->holeList();
  EXPECT_FALSE(holes[0].lock);
  EXPECT_EQ(tip.of(holes[0].hole), "可镶嵌灵石");
  EXPECT_EQ(tip.of(holes[1].hole), "宠物30级开启");
  EXPECT_EQ(tip.of(holes[2].hole), "(none)");
}

TEST_F(RolePagesTest, DialogsOpenOverThePanelCentredOnceAndTakeThePet) {
  PetInfoExt page;
  auto panel = std::make_shared<platform::Sprite>();
  panel->graphics().beginFill(0);
  panel->graphics().drawRect(0, 0, 760, 440);
  panel->addChild(page.content());
  stage->addChild(panel);
  page.showDistributeBox("0000000200000007");
  const auto& box = *page.pointBox();
  EXPECT_EQ(box.Instance()->parent(), panel);
  EXPECT_NEAR(box.x() + box.width() / 2, 380, 4) << "centred in the panel";
  EXPECT_EQ(box.x(), std::floor(box.x()));
  EXPECT_EQ(stage->focus(), box.getChild("_point"));
  page.pointBox()->setX(12);
  page.showCleanBox("0000000200000008");
  page.showDistributeBox("0000000200000009");
  EXPECT_EQ(box.x(), 12) << "a later opening leaves it where it was";
  EXPECT_EQ(box.petId, "0000000200000009");
  EXPECT_EQ(panel->getChildIndex(box.Instance()), panel->numChildren() - 1) << "on top";
  EXPECT_EQ(page.refreshBox()->petId, "0000000200000008");
}

TEST_F(RolePagesTest, AscensionGlowShowsOnceAndOffNeverOnDoesNothing) {
  PetInfoExt page;
  page.setVisibleBtnPetFlyEff(false);
  EXPECT_FALSE(page.btnPetFlyEff());
  page.setVisibleBtnPetFlyEff(true);
  const auto glow = page.btnPetFlyEff();
  ASSERT_TRUE(glow);
  page.setVisibleBtnPetFlyEff(true);
  EXPECT_EQ(page.btnPetFlyEff(), glow);
  EXPECT_EQ(glow->parent(), page.Instance());
  EXPECT_FALSE(page.txtFlyTip()->visible());
}

TEST_F(RolePagesTest, AscensionRowsAreReadOnceAndAMissingLevelReadsAsEmpty) {
  auto& row = PetGetLevel::getPetGetLevel(40);
  EXPECT_EQ(row.at("costvalue"), "100");
  EXPECT_EQ(row.at("feisheng"), "10");
  EXPECT_EQ(row.at("gold"), "50");
  EXPECT_EQ(&PetGetLevel::getPetGetLevel(40), &row);
  auto& missing = PetGetLevel::getPetGetLevel(41);
  EXPECT_TRUE(missing.empty());
  EXPECT_EQ(&PetGetLevel::getPetGetLevel(41), &missing);
}

}  // namespace
}  // namespace role
