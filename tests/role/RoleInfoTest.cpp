#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PetWindowFixture.h"
#include "RecordingTip.h"
#include "character/PetType.h"
#include "character/PlayerRoleInfo.h"
#include "core/protocols/DataUtils.h"
#include "crafting/Holes.h"
#include "launcher/Config.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "role/MCRoleIcon.h"
#include "role/RoleInfo.h"
#include "ui/Label.h"

namespace role {
namespace {

using character::PlayerRoleInfo;
using Entry = IRoleInfo::IconEntry;

class RoleInfoTest : public testing::PetWindowFixture {
 protected:
  RoleInfoTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <PetAttrs>
        <PetAttr id="7" professional="敏捷" effectAttackbyLevel="12" effectDefendbyLevel="8"
                 effectHpbyLevel="30" chengzhang="120"/>
      </PetAttrs>
      <PetScores/>
      <PetGrows><PetGrow id="1" vaule="60" color="FFFFFF"/></PetGrows>
    </Config>)");
    character::PetType::init();
    layout = std::make_shared<RoleInfo>();
    layout->setTip(&tip);
    layout->setOnShowRoleInfo([this](const std::string& guid) { shown.push_back(guid); });
    layout->setOnOpenGrid([this](int index) { opened.push_back(index); });
  }

  static std::vector<Entry> entries(int count) {
    std::vector<Entry> list;
    for (int k = 0; k < count; ++k) {
      Entry entry;
      entry.index = k;
      entry.id = "00000002000000" + std::string(k < 10 ? "0" : "") + std::to_string(k);
      entry.name = "宠物" + std::to_string(k);
      entry.icon = "icons/pet" + std::to_string(k) + ".png";
      entry.take = k == 0;
      list.push_back(entry);
    }
    return list;
  }
  std::string text(const char* name) const {
    if (const auto label = std::dynamic_pointer_cast<ui::Label>(layout->getChild(name))) {
      return label->text();
    }
    const auto field = std::dynamic_pointer_cast<platform::TextField>(layout->getChild(name));
    return field ? field->text() : "(missing)";
  }
  bool onWindow(const platform::DisplayObjectPtr& object) const {
    return object->parent() == layout->Instance();
  }
  bool locked(int frame) const {
    return layout->slotFrames()[static_cast<std::size_t>(frame)]
        ->getChildByName("_locker")
        ->visible();
  }
  const std::shared_ptr<MCRoleIcon>& icon(int k) const {
    return layout->icons()[static_cast<std::size_t>(k)];
  }

  testing::RecordingTip tip;
  std::shared_ptr<RoleInfo> layout;
  std::vector<std::string> shown;
  std::vector<int> opened;
};

TEST_F(RoleInfoTest, IconsLieOverTheirFramesAndAShrinkingListGivesTheFramesBack) {
  layout->updateOpenGridSize(6);
  layout->updateRoleIconList(entries(4));
  EXPECT_EQ(text("_petNum"), "宠物数量：4/6");
  ASSERT_EQ(layout->icons().size(), 4u);
  EXPECT_EQ(icon(3)->x(), 74);
  EXPECT_EQ(icon(3)->y(), 100);
  EXPECT_EQ(icon(0)->guid, "0000000200000000");
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(onWindow(layout->slotFrames()[k])) << k;

  auto two = entries(4);
  two.erase(two.begin(), two.begin() + 2);
  layout->updateRoleIconList(two);
  EXPECT_EQ(icon(0)->guid, "0000000200000002");
  EXPECT_EQ(icon(1)->guid, "0000000200000003");
  for (int k : {2, 3}) {
    EXPECT_TRUE(onWindow(layout->slotFrames()[k])) << k;
    EXPECT_FALSE(locked(k)) << "an open frame comes back without its lock mark";
    EXPECT_FALSE(onWindow(icon(k)->content())) << k;
    EXPECT_FALSE(icon(k)->image()) << k;
  }

  layout->updateRoleIconList({});
  EXPECT_EQ(text("_petNum"), "宠物数量：0/6");
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(onWindow(layout->slotFrames()[k])) << k;
  EXPECT_TRUE(locked(6));
}

TEST_F(RoleInfoTest, ElevenPetsShowTenIconsAndCountAllOfThem) {
  layout->updateOpenGridSize(11);
  layout->updateRoleIconList(entries(11));
  EXPECT_EQ(layout->icons().size(), 10u);
  EXPECT_EQ(text("_petNum"), "宠物数量：11/11");
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(locked(k)) << k;
}

TEST_F(RoleInfoTest, OnlyALockedFrameAsksToOpenAndReadModeLocksTheRest) {
  layout->updateOpenGridSize(5);
  tap(layout->slotFrames()[3]);
  tap(layout->slotFrames()[7]);
  EXPECT_EQ(opened, std::vector<int>{7});

  const auto other = std::make_shared<RoleInfo>();
  other->setReadMode(true);
  other->updateOpenGridSize(5);
  for (int k = 5; k < 10; ++k) {
    const auto& frame = other->slotFrames()[static_cast<std::size_t>(k)];
    EXPECT_TRUE(frame->getChildByName("_locker")->visible()) << k;
    EXPECT_FALSE(frame->mouseEnabled()) << k;
    EXPECT_FALSE(frame->buttonMode()) << k;
  }
  EXPECT_FALSE(other->getChild("_Remove")->visible());
  EXPECT_FALSE(other->getChild("_show")->visible());
  EXPECT_TRUE(layout->getChild("_Remove")->visible());
}

TEST_F(RoleInfoTest, SelectionNeedsAnIconWithAPictureAndOutlivesTheList) {
  std::vector<std::string> removed;
  layout->setOnRemove([&removed](const std::string& guid) { removed.push_back(guid); });
  tap(layout->getChild("_Remove"));
  EXPECT_TRUE(removed.empty()) << "no pet selected";

  layout->updateOpenGridSize(6);
  layout->updateRoleIconList(entries(3));
  tap(icon(1)->content());
  EXPECT_EQ(shown, std::vector<std::string>{"0000000200000001"});
  EXPECT_TRUE(icon(1)->content()->getChildByName("_Shine")->visible());
  EXPECT_FALSE(icon(0)->content()->getChildByName("_Shine")->visible());
  EXPECT_TRUE(icon(0)->content()->getChildByName("_take")->visible());

  layout->updateRoleIconList(entries(1));
  tap(icon(2)->content());
  EXPECT_EQ(shown.size(), 1u) << "an icon without picture selects nothing";
  EXPECT_EQ(layout->selectedPetId(), "0000000200000001");
  tap(layout->getChild("_Remove"));
  EXPECT_EQ(removed, std::vector<std::string>{"0000000200000001"});

  layout->updateRoleInfo(nullptr, true);
  EXPECT_EQ(layout->selectedPetId(), "0000000200000000") << "the select-first flag";
}

TEST_F(RoleInfoTest, ThePointAddedTextNamesThePetAsText) {
  auto list = entries(1);
  list[0].name = "<b>火灵</b>";
  layout->updateOpenGridSize(6);
  layout->updateRoleIconList(list);
  layout->updateRoleInfo(nullptr, true);
  layout->setOnDistribute([](const std::string&, IRoleInfo::Callback done) { done(); });
  tap(layout->getChild("_Distribute"));
  ASSERT_EQ(tip.floating.size(), 1u);
  EXPECT_NE(tip.floating[0].find("&lt;b&gt;火灵"), std::string::npos) << tip.floating[0];

  tap(layout->getChild("_BatchDistribute"));
  const auto& window = *layout->Instance();
  EXPECT_EQ(window.getChildAt(window.numChildren() - 1), layout->pointBox()->Instance());
  EXPECT_EQ(layout->pointBox()->petId, list[0].id);
}

TEST_F(RoleInfoTest, TheRecordShowsPlainNumbersAndAnEmptyRecordDropsTheGrowthTip) {
  PlayerRoleInfo record;
  record.name = "火灵";
  record.level = 30;
  record.typeName = "敏捷";
  record.CriticalDamage = 150;
  record.hit = 12.5;
  record._tableId = 7;
  layout->updateRoleInfo(&record);
  EXPECT_EQ(text("_RoleName"), "火灵");
  EXPECT_EQ(text("_RoleLevel"), "30");
  EXPECT_EQ(text("_CriticalHurt"), "150") << "no unit";
  EXPECT_EQ(text("_Hit"), "12.5");
  EXPECT_EQ(tip.targets[layout->getChild("_Grow").get()], "每点成长：攻击12 防御8 生命30");

  layout->updateRoleInfo(nullptr);
  EXPECT_EQ(text("_RoleName"), "");
  EXPECT_EQ(text("_RoleType"), "");
  EXPECT_EQ(text("_Attack"), "0");
  EXPECT_EQ(tip.targets.count(layout->getChild("_Grow").get()), 0u);
  EXPECT_EQ(tip.targets.count(layout->getChild("_AttackSpeedBack").get()), 1u);
}

TEST_F(RoleInfoTest, TabsHolesAndTheMosaicButton) {
  const auto tab0 = std::dynamic_pointer_cast<platform::MovieClip>(layout->getChild("_tab0"));
  const auto tab1 = std::dynamic_pointer_cast<platform::MovieClip>(layout->getChild("_tab1"));
  EXPECT_EQ(tab1->currentFrame(), 2) << "built on the second tab";
  layout->focus(0);
  EXPECT_EQ(tab0->currentFrame(), 2);
  EXPECT_EQ(tab1->currentFrame(), 1);
  tap(tab1);
  tap(layout->getChild("_BtnMosaic"));  // no callbacks given: nothing happens

  PetInfoExt::HoleMap holes;
  holes["0000000200000000"][0] = crafting::HoleEntry{false, false, -1, "", false, -1};
  layout->updateLingShiList(holes);
  layout->renderCurrPetLingShi("0000000200000000");
  EXPECT_FALSE(layout->holes()->holeList()[0].lock);
  layout->renderCurrPetLingShi("2012");
  for (const auto& hole : layout->holes()->holeList()) EXPECT_TRUE(hole.lock);
  layout->enabeldHole(false);
  EXPECT_FALSE(layout->getChild("_BtnMosaic")->visible());
}

}  // namespace
}  // namespace role
