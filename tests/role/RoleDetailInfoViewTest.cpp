/*
 * Checks the character window with its view, from a tap to the bytes that reach the test's game
 * server. The fixture sets up prices, a player and two pets, then opens the window and waits until
 * it is on the stage. A tap on the panel makes the view check the player's data, ask a question
 * where one is needed and send a request after the answer. A derived fixture adds the forge, and
 * the last test renders the page to real pixels.
 */
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "RoleInfoFixture.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "crafting/Equip.h"
#include "crafting/EquipView.h"
#include "crafting/UpLevel.h"
#include "formation/DeployController.h"
#include "items/IBox.h"
#include "items/ItemData.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "role/PetGetLevel.h"
#include "role/PetInfoExt.h"
#include "role/RoleDetailInfo.h"
#include "role/RoleDetailInfoView.h"
#include "role/RoleTeamItem.h"
#include "ui/Button.h"

namespace role {
namespace {

using character::PetData;

// Each further slot costs 100 more than the one before, starting with 200 for item 7. Buying up to
// item 9 with 6 owned is 200 + 300 + 400 = 900; up to item 11 it is 2000, but with 10 owned just
// the last step of 600 is left.
TEST(RoleDetailInfoViewPrice, SlotsCostTheSumOfTheirStepsFromTheSixth) {
  struct Case {
    int index;
    int owned;
    int price;
  };
  for (const Case& c :
       {Case{7, 6, 200}, Case{8, 6, 500}, Case{9, 6, 900}, Case{11, 6, 2000}, Case{11, 10, 600}}) {
    EXPECT_EQ(RoleDetailInfoView::openGridPrice(c.index, c.owned), c.price)
        << c.index << " with " << c.owned;
  }
}

class RoleDetailInfoViewTest : public testing::RolePanelFixture {
 protected:
  // Configuration, player and pets are all set before show(), so the first opening already
  // displays them. The pet levels differ on purpose: 40 matches a price row and 20 makes the
  // second pet the lowest.
  RoleDetailInfoViewTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <PetGetLevels>
        <PetGetLevel id="40" level="40" costtype="1" costvalue="100" feisheng="10" gold="50"/>
        <PetGetLevel id="30" level="30" costtype="1" costvalue="80" feisheng="10" gold="0"/>
      </PetGetLevels>
      <Vips><Vip level="0" petGetLevel="5"/><Vip level="1" petGetLevel="5"/></Vips>
    </Config>)");
    PetGetLevel::init();
    character::VIPType::init();
    countOwnIngots();
    ctrl.deployCtrl()->ownData = data.deploy();  // the fixture's controller root has no data root
    resizePets("ffffffffffffffff", 6);
    auto& player = *ctrl.playerCtrl()->ownData;
    player.roleInfo.name = "阿飞";
    player.roleInfo.level = 45;
    player.roleInfo.gold = 5000;
    addPet(0, "0000000200000001", "小狐狸", 40);
    addPet(1, "0000000200000002", "火灵", 20);
    panelView = view->roleDetailInfo();
    panelView->show();
    EXPECT_TRUE(waitFor([this] { return panelView->inStage(); }));
    panel = std::dynamic_pointer_cast<RoleDetailInfo>(panelView->layout());
  }

  // Carried slot n appears as item n + 1 of the strip, since item 0 is the player. Attack, defence
  // and health grow with the level, so the two pets show different numbers.
  static void addPet(int slot, const std::string& guid, const std::string& name, int level) {
    const auto pet = PetData::newPet();
    pet->guid = guid;
    pet->info.id = guid;
    pet->info.name = name;
    pet->info.level = level;
    pet->tableId = 1;
    pet->info._tableId = 1;
    pet->info.attack = 12 * level;
    pet->info.defend = 5 * level;
    pet->info.hpMax = 60 * level;
    PetData::addPet(PetData::PET_VECTOR_LIST, pet, slot, false);
  }
  void tapItem(int index) { tap(panel->teamItems()[static_cast<std::size_t>(index)]->content()); }

  std::shared_ptr<RoleDetailInfoView> panelView;
  std::shared_ptr<RoleDetailInfo> panel;
};

TEST_F(RoleDetailInfoViewTest, OpensOnTheStripWithThePlayerAndTheCarriedPets) {
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->mode(), RoleDetailInfo::Mode::Strip);
  const auto& items = panel->teamItems();
  EXPECT_TRUE(items[0]->hasRole);
  EXPECT_EQ(items[1]->guid(), "0000000200000001");
  EXPECT_EQ(items[2]->guid(), "0000000200000002");
  EXPECT_FALSE(items[3]->hasRole);
  EXPECT_FALSE(items[6]->lock());
  EXPECT_TRUE(items[7]->lock()) << "six carried slots open items 0 to 6";
  tapItem(2);
  EXPECT_EQ(panel->mode(), RoleDetailInfo::Mode::Pet);
  EXPECT_EQ(panelView->petId(), "0000000200000002");
}

// The forge's configuration with the sword upgradable by recipe 1 from level 10 and the
// clothes by recipe 3 from level 50, the forge's movie at hand.
class RoleDetailUpgradeTest : public RoleDetailInfoViewTest {
 protected:
  RoleDetailUpgradeTest() {
    // A copy of the shared configuration is edited, so other tests keep theirs. The extra
    // attributes go right behind the id of each equip element, and both ids must occur there for
    // the position to be valid.
    std::string config = crafting::test::kForgeConfig;
    for (const auto& [id, extra] :
         {std::pair{"10010001", R"( formula="1" levelUpNeedLevel="10")"},
          std::pair{"10020001", R"( formula="3" levelUpNeedLevel="50")"}}) {
      const std::string head = std::string(R"(<equip id=")") + id + "\"";
      config.insert(config.find(head) + head.size(), extra);
    }
    crafting::test::loadForgeConfig(config.c_str());
    const std::string file = std::string("assets/equip") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    crafting::test::hold(kWorn, 0, 10010001, 2, kSword);
    crafting::test::hold(kWorn, 1, 10020001, 0);
    crafting::test::hold(kBag, 0, 12010001, 5);
    // The items read the player's level from the client's data root.
    core::Data::getInstance(loop).player()->roleInfo.level = 45;
  }
  // The order matters: the forge closes while its items still exist, and the items go before the
  // data root from which they read the player's level.
  ~RoleDetailUpgradeTest() override {
    view->equip()->close();
    crafting::test::clearContainers();
    core::Data::destroyInstance();
  }
  // Throws for an index past the list or for a box without an update button, which ends the test
  // with a clear failure instead of a null access.
  items::IBoxUpdateUI& slot(std::size_t i) {
    return dynamic_cast<items::IBoxUpdateUI&>(*panel->boxList().at(i));
  }
  // Reopens the panel over the items held now.
  void reopen() {
    panelView->close();
    panelView->show();
    ASSERT_TRUE(waitFor([this] { return panelView->inStage(); }));
  }

  static constexpr int kWorn = items::ItemData::EM_ITEM_CONTAINER_EQUIP;
  static constexpr int kBag = items::ItemData::EM_ITEM_CONTAINER_BAG;
  static constexpr const char* kSword = "00000000000000a1";
};

TEST_F(RoleDetailUpgradeTest, TheUpgradeButtonShowsOnAWornItemWhoseRecipeIsAtHand) {
  // The base fixture opened the window before these items were held, so it has to be reopened to
  // show them. The same holds after the ruby is added.
  reopen();
  EXPECT_FALSE(slot(0).btnUpdate()->visible()) << "the ruby is missing";
  crafting::test::hold(kBag, 1, 11010001, 1);
  reopen();
  EXPECT_TRUE(slot(0).btnUpdate()->visible());
  // The player is level 45, which is enough for the sword's 10 but not for the clothes' 50.
  EXPECT_FALSE(slot(1).btnUpdate()->visible()) << "the clothes upgrade from level 50";
  EXPECT_FALSE(slot(2).btnUpdate()->visible()) << "an empty slot";
}

TEST_F(RoleDetailUpgradeTest, TheUpgradeButtonOpensTheForgesUpgradeTabOnThatItem) {
  crafting::test::hold(kBag, 1, 11010001, 1);
  reopen();
  tap(slot(0).btnUpdate());
  const auto forge = view->equip();
  // The forge opens through the event loop, so its layout and pane may be touched only once it is
  // on the stage.
  ASSERT_TRUE(waitFor([&] { return forge->inStage(); }));
  EXPECT_EQ(forge->layout()->state(), crafting::Equip::STATE_UPLEVEL);
  ASSERT_TRUE(forge->upLevelPane());
  ASSERT_NE(forge->upLevelPane()->selected(), nullptr);
  EXPECT_EQ(forge->upLevelPane()->selected()->guid, kSword);
  // The tapped item's guid is handed over in this field and reset after the forge has selected it;
  // a later plain opening then doesn't jump to the sword again.
  EXPECT_EQ(forge->defaultSelectUpLevelEqu, "ffffffffffffffff") << "used once";
}

TEST_F(RoleDetailInfoViewTest, BuyingSlotsAsksThePriceAndSendsOpenBoxForTheLastOne) {
  // Item 9 with 6 slots owned means slots 7, 8 and 9, hence three for 900.
  tapItem(9);
  EXPECT_EQ(alertText(), "花费900元宝开启3个宠物栏吗？");
  answerAlert("_yes");
  platform::ByteArray body = littleEndian();
  body.writeInt(6);
  // The last slot is sent counted from zero, so item 9 becomes 8; one request covers all three
  // slots. The two integers are the 8 body bytes expected below.
  body.writeInt(8);
  EXPECT_EQ(takeSent(7 + 8), request(212, body));
}

TEST_F(RoleDetailInfoViewTest, TooFewIngotsForSlotsAskNothingAndSendNothing) {
  // Item 8 costs 200 + 300 = 500, so 499 is short by exactly one.
  ctrl.playerCtrl()->ownData->roleInfo.gold = 499;
  tapItem(8);
  EXPECT_EQ(alertText(), "(no box)");
  // Gives a wrongly sent request time to arrive, since an immediate look at the server could miss
  // it.
  loop.advance(50);
  EXPECT_EQ(game.receivedSize(), 0U);
}

TEST_F(RoleDetailInfoViewTest, AddingAPointNeedsFreePointsAndAConfirmation) {
  tapItem(1);
  const auto& page = *panel->petInfo();
  tap(page.distribute());
  ASSERT_EQ(tips.size(), 1U);
  EXPECT_NE(tips[0].find("没有可分配的成长点"), std::string::npos) << tips[0];
  EXPECT_EQ(alertText(), "(no box)");

  // The free points belong to the player, not to the pet, and are read at the tap: the open page
  // needs no refresh after this change.
  ctrl.playerCtrl()->ownData->roleInfo.growRate = 5;
  tap(page.distribute());
  EXPECT_EQ(alertText(), "给小狐狸加一点成长吗？");
  answerAlert("_yes");
  EXPECT_EQ(sentBody(236, 28), 28U);
}

TEST_F(RoleDetailInfoViewTest, DistributingZeroPointsSendsNothingAndAPositiveCountGoesOut) {
  ctrl.playerCtrl()->ownData->roleInfo.growRate = 5;
  tapItem(1);
  const auto& page = *panel->petInfo();
  tap(page.batchDistribute());
  const auto& box = *page.pointBox();
  // Zero passes through the box as a valid number, so it is the view that must hold it back. The
  // positive count goes out without a further question and uses the same request as a single
  // point.
  std::dynamic_pointer_cast<platform::TextField>(box.getChild("_point"))->setText("0");
  tap(box.getChild("_ok"));
  loop.advance(50);
  EXPECT_EQ(game.receivedSize(), 0U);
  tap(page.batchDistribute());
  std::dynamic_pointer_cast<platform::TextField>(box.getChild("_point"))->setText("3");
  tap(box.getChild("_ok"));
  EXPECT_EQ(sentBody(236, 28), 28U);
}

TEST_F(RoleDetailInfoViewTest, ReleasingAPetAsksTwiceAndSendsOneRecord) {
  tapItem(2);
  tap(panel->petInfo()->getChild("_Remove"));
  EXPECT_EQ(alertText(), "确定放生火灵吗？");
  // The first yes leads to a second question and sends nothing yet; the request follows the second
  // yes.
  answerAlert("_yes");
  EXPECT_EQ(alertText(), "放生后火灵将永远离开，确定吗？");
  answerAlert("_yes");
  EXPECT_EQ(sentBody(594, 32), 32U);
}

// The pet's link goes to the chat with six colour digits and a name that cannot break the
// link apart; a pet gone by then sends nothing.
TEST_F(RoleDetailInfoViewTest, TheShowButtonSendsThePetsLinkToTheChat) {
  std::vector<std::string> lines;
  // Replaces the chat with a recorder that joins the parts with underscores, giving the link as
  // one line.
  panelView->showMsg = [&lines](const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts) line += (line.empty() ? "" : "_") + part;
    lines.push_back(line);
  };
  ctrl.playerCtrl()->ownData->playerId = "00000000000000a9";
  // Underscores and square brackets delimit the link, so they are taken out of the name and 火_[灵]
  // is sent as 火灵.
  PetData::GetPetByGUID("0000000200000002")->info.name = "火_[灵]";
  tapItem(2);
  tap(panel->petInfo()->getChild("_show"));
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0], "[PET_0000000200000002_火灵_FFFFFF_00000000000000a9]")
      << "without growth tiers the colour is white";
  // The page still shows the freed pet, so the tap must look it up again by its id and stop when
  // it isn't found.
  PetData::freePet(PetData::GetPetByGUID("0000000200000002")->_id());
  tap(panel->petInfo()->getChild("_show"));
  EXPECT_EQ(lines.size(), 1U);
}

TEST_F(RoleDetailInfoViewTest, AscensionPricesFollowTheFreeCountAndThePlayersLevel) {
  panelView->canUsePetFly = true;
  auto& player = *ctrl.playerCtrl()->ownData;
  struct Case {
    std::int32_t free;
    std::int64_t playerLevel;
    const char* question;
  };
  // Pet level 40, 10 levels an ascension: at player level 45 that is 5 past the player.
  const Case cases[] = {
      {0, 45, "是否消耗150元宝提升该宠物等级？"},
      {1, 45, "是否消耗50元宝提升该宠物等级？"},
      {0, 50, "是否消耗100元宝提升该宠物等级?"},
  };
  for (const Case& c : cases) {
    player.petFlyFreeTimesLeft = c.free;
    player.roleInfo.level = c.playerLevel;
    tapItem(1);
    tap(panel->petInfo()->btnPetFly());
    EXPECT_EQ(alertText(), c.question) << c.free << " at " << c.playerLevel;
    // Declining keeps the server's input empty, so the request read at the end can come only from
    // the last, free ascension.
    answerAlert("_no");
  }
  player.petFlyFreeTimesLeft = 1;
  player.roleInfo.level = 50;
  tap(panel->petInfo()->btnPetFly());
  EXPECT_EQ(sentBody(216, 24), 24U) << "a free ascension within the player's level asks nothing";
}

TEST_F(RoleDetailInfoViewTest, DefaultPetWithoutFormationIsTheLowestLevel) {
  // No formation is set up, so the choice falls to the level: 20 is below 40, which selects the
  // second pet. The later call with true, followed by show(), has to end on the same pet and page.
  panelView->selectDefaultPet(false);
  EXPECT_EQ(panel->mode(), RoleDetailInfo::Mode::Pet);
  EXPECT_EQ(panel->selectedPetId(), "0000000200000002");
  panelView->selectDefaultPet(true);
  panelView->show();
  EXPECT_EQ(panel->selectedPetId(), "0000000200000002");
  EXPECT_EQ(panel->mode(), RoleDetailInfo::Mode::Pet);
}

TEST_F(RoleDetailInfoViewTest, ThePetPageIsDrawnOverTheFrame) {
  tapItem(1);
  platform::Renderer renderer;
  renderer.render(*stage);
  cairo_surface_t* surface = renderer.surface();
  ASSERT_TRUE(surface);
  // Cairo may still hold pending drawing; the flush is needed before the pixel memory is read
  // directly.
  cairo_surface_flush(surface);
  // Turns a point of an object into stage coordinates and reads that pixel. The stride counts
  // bytes, so it is added to the byte pointer before the cast to 32-bit pixels, and the mask drops
  // the top byte so that just the colour is compared.
  const auto pixel = [surface](const platform::DisplayObjectPtr& object, double x, double y) {
    const platform::Point at = object->localToGlobal({x, y});
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(surface) +
        static_cast<int>(at.y) * cairo_image_surface_get_stride(surface));
    return row[static_cast<int>(at.x)] & 0xFFFFFF;
  };
  const auto frame = panel->Instance();
  // Compares two places with each other instead of with fixed colours, so the test survives new
  // artwork as long as page and frame differ there.
  EXPECT_NE(pixel(frame, 30, 60), pixel(frame, 10, 430)) << "the page over the frame";
  // VORN_ROLE_SCREENSHOT_PNG=<repo>/docs/character.png refreshes the picture kept in docs/.
  if (const char* out = std::getenv("VORN_ROLE_SCREENSHOT_PNG")) {
    EXPECT_EQ(platform::writePng(surface, out), "");
  }
}

}  // namespace
}  // namespace role
