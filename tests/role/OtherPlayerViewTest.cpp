/*
 * Checks the two windows that show another player: the equipment window, opened by a lookup, and
 * the pet window, opened directly over that player's pet list. A lookup sends a request and adds a
 * listener, and the equipment window opens once the detail of the player asked for arrives. Worn
 * items and pets are written straight into the static lists the windows read, before the detail or
 * the show call that displays them. Recording figures take the place of the scene's animations, so
 * sign, action, facing and elapsed time can be compared.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFigures.h"
#include "InspectedDetail.h"
#include "PetWindowFixture.h"
#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "role/MCRoleIcon.h"
#include "role/OtherPlayerInfoView.h"
#include "role/OtherPlayerView.h"
#include "role/Role.h"
#include "role/RoleInfo.h"
#include "role/RoleView.h"
#include "ui/Label.h"

namespace role {
namespace {

using character::Mod_Player;
using character::PetData;
using items::ItemData;

constexpr const char* kOwn = "00000001000000aa";
constexpr const char* kAsked = "00000001000000bb";
constexpr const char* kStranger = "00000001000000cc";

class OtherPlayerViewTest : public testing::PetWindowPanelFixture {
 protected:
  OtherPlayerViewTest() {
    const std::string file = std::string("assets/role") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    // One equip is enough for the tests, and its id is the one wear() creates an item from. The
    // config has to be set before ItemType::init, or that id would have no type.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <equips>
        <equip id="10010001" name="铁剑" color="ffffff" icon="sword" price="10" rule="3"
          equippoint="0" attack="10" defense="0" hp="0" professionNeed="-1" formula="-1"/>
      </equips>
    </Config>)");
    items::ItemType::init();
    data.player()->playerId = kOwn;
    ctrl.playerCtrl()->ownData->playerId = kOwn;
    ctrl.otherPlayerCtrl()->ownData = data.otherPlayer();
    equipment = view->otherPlayer();
  }
  // The equipment list is static and outlives the fixture; emptying it keeps an item worn in one
  // test out of the next.
  ~OtherPlayerViewTest() override { ItemData::OtherPlayerEquipList().fill(nullptr); }

  void detail(const std::string& guid, const std::string& name, int level) {
    testing::inspectedDetail(data, guid, name, level);
  }
  // The inspected player's carried list resized to `size`, with the pets in its first slots.
  void otherPets(const std::string& owner, int size, const std::vector<std::string>& names) {
    // The resize comes first so that the slots exist. Names {小白, 小黑} become pets ending in b1 at
    // level 10 and b2 at level 11. The GUID keeps its 16 characters for up to nine names, since
    // the position is appended as a decimal number.
    resizePets(owner, size);
    for (std::size_t i = 0; i < names.size(); ++i) {
      addPet(static_cast<int>(i), "00000003000000b" + std::to_string(i + 1), names[i],
             10 + static_cast<int>(i), false);
    }
  }
  // Changes only the list, in slot 0. The window takes the item over when the next detail renders
  // it, so the tests call this first.
  static void wear(const std::string& guid) {
    auto item = items::ItemBase::CreateItem(10010001);
    items::ItemBase::Record record;
    record.guid = guid;
    record.value = 1;
    item->applyRecord(record);
    ItemData::OtherPlayerEquipList()[0] = item;
  }
  // Counts all listeners of the detail message, the test's own included, so the expected numbers
  // depend on what a test has patched in.
  std::size_t detailListeners() const {
    return data.listenerCount(Mod_Player::Get_OtherPlayer_Detail.module,
                              Mod_Player::Get_OtherPlayer_Detail.action);
  }
  std::string label(const core::BaseSpritePane& pane, const char* name) const {
    return std::dynamic_pointer_cast<ui::Label>(pane.getChild(name))->text();
  }
  const Role& layout() const { return dynamic_cast<const Role&>(*equipment->layout()); }
  // The reference cast throws std::bad_cast if the sprite did not come from the figure source,
  // which ends the test with an error instead of reading a wrong object.
  testing::RecordingFigure& figure(const std::shared_ptr<scene::IFrameSprite>& sprite) const {
    return dynamic_cast<testing::RecordingFigure&>(*sprite);
  }

  // As a member it is built before the constructor body runs, so the scene instance is already
  // registered when the body asks for the window. It is declared before equipment and so destroyed
  // after it.
  testing::FigureSource figures;
  std::shared_ptr<OtherPlayerView> equipment;
};

TEST_F(OtherPlayerViewTest, LookupSendsTheGuidAndThePurposeAndRefusesWhatIsNotOne) {
  // The refused lookups have a GUID of 15 characters, a z among the hex digits, and purpose 3. The
  // valid one follows without moving the clock, so a refused lookup must not start the interval
  // that drops the next request.
  for (const auto& [guid, purpose] : std::vector<std::pair<std::string, int>>{
           {"00000001000000b", 2}, {"0000000100000zbb", 2}, {kAsked, 3}}) {
    equipment->lookup(guid, purpose);
  }
  equipment->lookup(kAsked, character::PlayerInfoRequestEnum::TOWER);
  const Bytes expected = detailRequest(kAsked, character::PlayerInfoRequestEnum::TOWER);
  EXPECT_EQ(expected.size(), 7u + 24u);
  EXPECT_EQ(takeSent(expected.size()), expected) << "only the well-formed lookup went out";
  EXPECT_EQ(game.receivedSize(), 0u);
}

TEST_F(OtherPlayerViewTest, TheOwnGuidOpensTheOwnEquipmentWindow) {
  equipment->lookup(kOwn);
  EXPECT_TRUE(waitFor([this] { return view->role()->inStage(); }));
  EXPECT_FALSE(equipment->inStage());
}

TEST_F(OtherPlayerViewTest, OnlyTheAskedPlayersDetailOpensItAndOtherListenersStay) {
  // A second listener on the same message shows whether the window removes just its own: 2 while
  // the lookup waits, 1 after the render.
  const core::DataListener other([] {});
  data.patch(Mod_Player::Get_OtherPlayer_Detail, other);
  wear("00000000000000c1");
  equipment->lookup(kAsked);
  EXPECT_EQ(detailListeners(), 2u);
  // The stranger's reply reaches the waiting listener too, which has to compare the GUID and go on
  // waiting. The short advance gives a wrongly started opening time to show.
  detail(kStranger, "王五", 12);
  loop.advance(50);
  EXPECT_FALSE(equipment->inStage()) << "someone else's detail opens nothing";

  detail(kAsked, "李四", 30);
  ASSERT_TRUE(waitFor([this] { return equipment->inStage(); }));
  EXPECT_EQ(label(layout(), "_name"), "李四");
  EXPECT_EQ(detailListeners(), 1u) << "the render drops only its own listener";
  const auto& slots = equipment->grids();
  ASSERT_EQ(slots.size(), 10u);
  // The slot holds the very item of the static list, as the pointers are compared.
  EXPECT_EQ(slots[0]->item(), ItemData::OtherPlayerEquipList()[0]);
  for (const auto& grid : slots) {
    EXPECT_FALSE(grid->onClick) << "no tip opens";
    EXPECT_FALSE(grid->onDoubleClick);
    EXPECT_FALSE(grid->onDrag);
  }
  const auto& shown = figure(equipment->figure());
  EXPECT_EQ(shown.sign, ctrl.otherPlayerCtrl()->playerInfo()->sign);
  EXPECT_EQ(shown.action, "stand");
  EXPECT_EQ(shown.facing, 1);
  EXPECT_NE(equipment->layout(), view->role()->layout()) << "an instance of its own";
}

TEST_F(OtherPlayerViewTest, ASecondPlayerWhileOpenReplacesAttributesAndSlots) {
  wear("00000000000000c1");
  equipment->lookup(kAsked);
  detail(kAsked, "李四", 30);
  ASSERT_TRUE(waitFor([this] { return equipment->inStage(); }));
  // Moves past the interval between requests, or the second lookup would be dropped and its reply
  // would not count.
  loop.advance(300);
  ItemData::OtherPlayerEquipList()[0] = nullptr;
  equipment->lookup(kStranger);
  detail(kStranger, "王五", 12);
  // Nothing is waited for here: in an open window the reply replaces the name and the slots while
  // the message is being dispatched.
  EXPECT_EQ(label(layout(), "_name"), "王五");
  EXPECT_FALSE(equipment->grids()[0]->item());

  view->time2 = 33;
  view->frameProcess();
  EXPECT_EQ(figure(equipment->figure()).passed, std::vector<int>{33});
  // The frame process is looked for after one more frameProcess call following the close, not
  // directly after the close.
  equipment->close();
  view->frameProcess();
  EXPECT_FALSE(view->hasFrameProcess(equipment->sign()));
}

TEST_F(OtherPlayerViewTest, ThePetWindowShowsTheInspectedPetsReadOnly) {
  // Two pets in five carried slots give the count 2/5. Slot frame 7 lies beyond the carried slots
  // 0 to 4, so it shows the locker and takes no mouse.
  otherPets(kAsked, 5, {"小白", "小黑"});
  const auto pets = view->otherPlayerInfo();
  pets->show();
  ASSERT_TRUE(waitFor([&] { return pets->inStage(); }));
  const auto& window = dynamic_cast<const RoleInfo&>(*pets->layout());
  EXPECT_EQ(label(window, "_petNum"), "宠物数量：2/5");
  EXPECT_EQ(window.selectedPetId(), "00000003000000b1");
  EXPECT_EQ(label(window, "_RoleLevel"), "10");
  EXPECT_EQ(figure(pets->figure()).sign, "pet_小白");
  EXPECT_FALSE(window.getChild("_Distribute")->visible());
  EXPECT_FALSE(window.getChild("_Remove")->visible());
  EXPECT_FALSE(window.slotFrames()[7]->mouseEnabled());
  EXPECT_TRUE(window.slotFrames()[7]->getChildByName("_locker")->visible());

  // Choosing the second icon has to change the pet id, the level and the figure together.
  tap(window.icons()[1]->content());
  EXPECT_EQ(pets->pet(), "00000003000000b2");
  EXPECT_EQ(label(window, "_RoleLevel"), "11");
  EXPECT_EQ(figure(pets->figure()).sign, "pet_小黑");
}

TEST_F(OtherPlayerViewTest, AnInspectedPlayerWithoutPetsShowsAnEmptyPageAndNoFigure) {
  otherPets(kAsked, 3, {});
  const auto pets = view->otherPlayerInfo();
  pets->show();
  ASSERT_TRUE(waitFor([&] { return pets->inStage(); }));
  const auto& window = dynamic_cast<const RoleInfo&>(*pets->layout());
  EXPECT_EQ(label(window, "_petNum"), "宠物数量：0/3");
  EXPECT_EQ(label(window, "_RoleLevel"), "0");
  // The figure object still exists without a pet, but its content has no parent and so is not on
  // display.
  EXPECT_FALSE(pets->figure()->content()->parent());
}

}  // namespace
}  // namespace role
