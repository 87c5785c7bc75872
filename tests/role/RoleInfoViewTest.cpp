#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFigures.h"
#include "PetWindowFixture.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PetType.h"
#include "character/PlayerData.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "crafting/Holes.h"
#include "crafting/LingShiType.h"
#include "formation/DeployController.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "role/MCRoleIcon.h"
#include "role/RoleInfo.h"
#include "role/RoleInfoView.h"
#include "role/RoleView.h"
#include "ui/Label.h"

namespace role {
namespace {

using character::Mod_Player;
using character::PetData;

constexpr const char* kFox = "0000000200000001";
constexpr const char* kFire = "0000000200000002";
constexpr int kStone = 16010001;

class RoleInfoViewTest : public testing::PetWindowPanelFixture {
 protected:
  RoleInfoViewTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <PetAttrs><PetAttr id="7" effectAttackbyLevel="12" effectDefendbyLevel="8"
                         effectHpbyLevel="30"/></PetAttrs>
      <PetScores/>
      <PetGrows><PetGrow id="1" vaule="60" color="FFFFFF"/></PetGrows>
      <SpiritStoneEquips>
        <SpiritStoneEquip level="10" stonenum="1"/><SpiritStoneEquip level="20" stonenum="2"/>
        <SpiritStoneEquip level="30" stonenum="3"/>
      </SpiritStoneEquips>
      <lingshiitems><lingshiitem id="16010001" name="赤灵石" icon="red" result="16010002"/></lingshiitems>
    </Config>)");
    character::PetType::init();
    crafting::LingShiType::init();
    items::ItemType::init();
    countOwnIngots();
    ctrl.deployCtrl()->ownData = data.deploy();
    setSlots(6);
    ctrl.playerCtrl()->ownData->roleInfo.gold = 5000;
    const auto fox = addPet(0, kFox, "小狐狸", 40);
    fox->stonenNum = 2;
    fox->stoneList[0] = kStone;
    addPet(1, kFire, "火灵", 20);
    window = view->roleinfo();
    window->show();
    EXPECT_TRUE(waitFor([this] { return window->inStage(); }));
    layout = std::dynamic_pointer_cast<RoleInfo>(window->layout());
  }

  // A new-pets push that resizes the own carried list and adds nothing.
  void setSlots(int size) {
    resizePets("ffffffffffffffff", size);
    data.dispatch(Mod_Player::NewPet.module, Mod_Player::NewPet.action);
  }
  std::string text(const char* name) const {
    return std::dynamic_pointer_cast<ui::Label>(layout->getChild(name))->text();
  }
  testing::RecordingFigure& figure() const {
    return dynamic_cast<testing::RecordingFigure&>(*window->avatar());
  }
  void tapFrame(int index) { tap(layout->slotFrames()[static_cast<std::size_t>(index)]); }

  testing::FigureSource figures;
  std::shared_ptr<RoleInfoView> window;
  std::shared_ptr<RoleInfo> layout;
};

TEST_F(RoleInfoViewTest, OpensWithTheCarriedPetsAndTheFirstOnesRecordHolesAndFigure) {
  ASSERT_TRUE(layout);
  EXPECT_EQ(text("_petNum"), "宠物数量：2/6");
  EXPECT_EQ(layout->selectedPetId(), kFox);
  EXPECT_EQ(text("_RoleLevel"), "40");
  EXPECT_FALSE(layout->slotFrames()[5]->getChildByName("_locker")->visible());
  EXPECT_TRUE(layout->slotFrames()[6]->getChildByName("_locker")->visible());
  const auto& holes = layout->holes()->holeList();
  ASSERT_TRUE(holes[0].entry);
  EXPECT_TRUE(holes[0].entry->hasLingShi);
  EXPECT_EQ(holes[0].entry->tableId, kStone);
  EXPECT_FALSE(holes[1].lock);
  EXPECT_TRUE(holes[2].lock);
  EXPECT_EQ(holes[2].entry->whenOpen, 30);
  EXPECT_EQ(figure().sign, "pet_小狐狸");
  EXPECT_EQ(figure().action, "stand");
  EXPECT_EQ(figure().facing, 1);

  tap(layout->icons()[1]->content());
  EXPECT_EQ(text("_RoleLevel"), "20");
  EXPECT_EQ(figure().sign, "pet_火灵");
}

TEST_F(RoleInfoViewTest, TheFigureMovesByTheFramesRealTimeUntilTheWindowCloses) {
  view->time2 = 40;
  view->frameProcess();
  view->time2 = 17;
  view->frameProcess();
  EXPECT_EQ(figure().passed, (std::vector<int>{40, 17}));
  window->close();
  view->frameProcess();
  EXPECT_EQ(figure().passed.size(), 2u);
  EXPECT_FALSE(view->hasFrameProcess(window->sign()));
}

TEST_F(RoleInfoViewTest, SlotPricesAreThePanelsAndTooFewIngotsSendNothing) {
  struct Case {
    int slot;
    const char* question;
  };
  for (const Case& c :
       {Case{6, "花费200元宝开启1个宠物栏吗？"}, Case{7, "花费500元宝开启2个宠物栏吗？"},
        Case{8, "花费900元宝开启3个宠物栏吗？"}}) {
    tapFrame(c.slot);
    EXPECT_EQ(alertText(), c.question) << c.slot;
    answerAlert("_no");
  }
  tapFrame(7);
  answerAlert("_yes");
  platform::ByteArray body = littleEndian();
  body.writeInt(6);
  body.writeInt(7);
  EXPECT_EQ(takeSent(7 + 8), request(212, body));

  ctrl.playerCtrl()->ownData->roleInfo.gold = 499;
  tapFrame(7);
  tapFrame(3);
  EXPECT_EQ(alertText(), "(no box)");
  loop.advance(50);
  EXPECT_EQ(game.receivedSize(), 0U);
}

TEST_F(RoleInfoViewTest, ReleaseAsksTwiceAndAPetGoneFromTheStoreAsksNothing) {
  tap(layout->icons()[1]->content());
  tap(layout->getChild("_Remove"));
  EXPECT_EQ(alertText(), "确定放生火灵吗？");
  answerAlert("_yes");
  EXPECT_EQ(alertText(), "放生后火灵将永远离开，确定吗？");
  answerAlert("_yes");
  EXPECT_EQ(sentBody(594, 32), 32U);

  PetData::delPet(PetData::PET_VECTOR_LIST, 1, true);
  EXPECT_EQ(layout->selectedPetId(), kFire);
  tap(layout->getChild("_Remove"));
  EXPECT_EQ(alertText(), "(no box)");
}

TEST_F(RoleInfoViewTest, TheShowButtonSendsTheSelectedPetsLinkToTheChat) {
  std::vector<std::string> links;
  window->showMsg = [&links](const std::vector<std::string>& parts) {
    links.push_back(parts.at(1) + "|" + parts.at(2));
  };
  tap(layout->icons()[1]->content());
  tap(layout->getChild("_show"));
  EXPECT_EQ(links, std::vector<std::string>{std::string(kFire) + "|火灵"});
}

TEST_F(RoleInfoViewTest, AddingAPointNeedsFreePointsAndAConfirmation) {
  tap(layout->getChild("_Distribute"));
  ASSERT_EQ(tips.size(), 1U);
  EXPECT_NE(tips[0].find("没有可分配的成长点"), std::string::npos) << tips[0];
  EXPECT_EQ(alertText(), "(no box)");

  ctrl.playerCtrl()->ownData->roleInfo.growRate = 5;
  tap(layout->getChild("_Distribute"));
  EXPECT_EQ(alertText(), "给小狐狸加一点成长吗？");
  answerAlert("_yes");
  EXPECT_EQ(sentBody(236, 28), 28U);
}

TEST_F(RoleInfoViewTest, APetUpdateRedrawsTheRecordOnlyWhileTheWindowIsOpen) {
  PetData::GetPetByGUID(kFox)->info.level = 41;
  data.dispatch(Mod_Player::Update_Pet_Data.module, Mod_Player::Update_Pet_Data.action);
  EXPECT_EQ(text("_RoleLevel"), "41");
  window->close();
  PetData::GetPetByGUID(kFox)->info.level = 42;
  data.dispatch(Mod_Player::Update_Pet_Data.module, Mod_Player::Update_Pet_Data.action);
  EXPECT_EQ(text("_RoleLevel"), "41");
}

TEST_F(RoleInfoViewTest, ANewPetPushChangesTheOpenCountButNotTheIcons) {
  addPet(2, "0000000200000003", "水灵", 10);
  setSlots(8);
  EXPECT_EQ(layout->petSize(), 8);
  EXPECT_EQ(text("_petNum"), "宠物数量：2/6");
  window->show();
  EXPECT_EQ(text("_petNum"), "宠物数量：3/8") << "show refreshes in place";
}

TEST_F(RoleInfoViewTest, ReleasingTheLastPetsLeavesTheEmptyPage) {
  PetData::delPet(PetData::PET_VECTOR_LIST, 0, true);
  PetData::delPet(PetData::PET_VECTOR_LIST, 1, true);
  data.dispatch(Mod_Player::PET_DELETE.module, Mod_Player::PET_DELETE.action);
  EXPECT_EQ(text("_petNum"), "宠物数量：0/6");
  EXPECT_EQ(text("_RoleLevel"), "0");
  EXPECT_FALSE(window->avatar()->content()->parent());
  EXPECT_FALSE(view->hasFrameProcess(window->sign()));
  for (const auto& hole : layout->holes()->holeList()) EXPECT_TRUE(hole.lock);
}

TEST_F(RoleInfoViewTest, TheTabsLeadToTheEquipmentWindowAndBack) {
  const std::string file = std::string("assets/role") + launcher::URI::MOVIE_SUFFIX;
  inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
  tap(layout->getChild("_tab0"));
  const auto equipment = view->role();
  ASSERT_TRUE(waitFor([&] { return equipment->inStage(); }));
  EXPECT_FALSE(window->inStage()) << "the two windows replace each other";
  equipment->ShowRoleAttr();
  EXPECT_TRUE(window->inStage());
  EXPECT_EQ(window->_playerId, ctrl.playerCtrl()->playerId());
}

}  // namespace
}  // namespace role
