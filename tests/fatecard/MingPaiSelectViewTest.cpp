/*
 * These tests drive two card windows through simulated button presses and mouse events, then check
 * what the windows display and which requests they send. The hand window's `_star` button opens
 * the pick window, which takes its cards from the shared `MingPaiData::mingPaiList()`; hovering
 * previews a card, clicking selects it and `_BtnChange` asks for the change. The star-up window
 * instead works from an owner id that must be set before it is shown. Both send `MingPaiLevelUp`,
 * and `readLevelUp` unpacks it so that a test can tell a card change (mode 1) from a star-up (mode
 * 0).
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandWindowFixture.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/hand/MaJiang.h"
#include "fatecard/hand/MingPaiSelectView.h"
#include "fatecard/hand/MingPaiSelelct.h"
#include "fatecard/hand/MingPaiShengJie.h"
#include "fatecard/hand/MingPaiShengJieView.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"

namespace fatecard {
namespace {

using test::kCard;
using test::kMe;
using test::kNextCard;

// A card change or star-up request's fields.
struct LevelUp {
  // The tests expect 1 for a card change and 0 for a star-up; the other fields are laid out alike
  // in both.
  int mode;
  std::string owner;
  // Both requests leave this at -1, and `soul` at `GUID_INVALID`, because they concern the whole
  // card and not one cell.
  int cell;
  std::string soul;
  int card;
};

// Each read moves the body's position on, so the statements must stay in wire order: mode byte,
// owner id, cell byte, soul id, card int. Swapping two of them would misread the fields that
// follow.
LevelUp readLevelUp(support::Request request) {
  platform::ByteArray& body = request.body;
  LevelUp sent;
  sent.mode = body.readByte();
  sent.owner = core::DataUtils::read(core::DataUtils::GuidUtil, body).asText();
  sent.cell = body.readByte();
  sent.soul = core::DataUtils::read(core::DataUtils::GuidUtil, body).asText();
  sent.card = body.readInt();
  return sent;
}

// The card-pick window the hand window's `_star` opens, and the card star-up window.
class MingPaiSelectViewTest : public test::HandWindowFixture {
 protected:
  MingPaiSelectViewTest() {
    for (const char* stem : {"mingpaiselect", "mingpaishengjie"}) packMovie(stem);
    // The positions matter: `kCard` is slot 0, selected on opening, and `kNextCard` is slot 1, the
    // one the tests hover and click.
    MingPaiData::mingPaiList() = {kCard, kNextCard};
  }
  // The list is static and outlives the fixture, so cards left here would show up in the next
  // test.
  ~MingPaiSelectViewTest() override { MingPaiData::mingPaiList().clear(); }

  std::shared_ptr<MingPaiSelectView> picker() { return view->mingpaiSelect(); }
  MingPaiSelelct& pickLayout() { return *picker()->layout(); }
  void pressStar() {
    press("_star");
    loop.poll();
  }
  // A failed `ASSERT_TRUE` leaves this helper but not the calling test, which would then go on
  // with a window that is not on stage.
  void openPicker() {
    open();
    pressStar();
    ASSERT_TRUE(waitFor([this] { return picker()->inStage(); }));
  }
  // Slots count from 0 like the card list, so `slot(1)` is the child `_Pai1` and shows the second
  // card. A child that is no container gives a null pointer.
  platform::DisplayObjectContainerPtr slot(int i) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        pickLayout().getChild("_Pai" + std::to_string(i)));
  }
  // The event goes straight to the target without a pointer position, so tests need not know where
  // a part stands on the stage.
  static void send(const platform::DisplayObjectPtr& target, const char* type) {
    target->dispatchEvent(platform::Event(type, true));
  }
  std::string label(const core::TitleWindow& window, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(window.getChild(name))->text();
  }
};

TEST_F(MingPaiSelectViewTest, TheStarButtonTogglesTheWindowWithTheHandsCellsAndCards) {
  openPicker();
  const auto& tiles = pickLayout().currentTiles();
  EXPECT_EQ(tiles[0]->id(), test::kSoul1) << "the first card's cells take types 1 to 5";
  EXPECT_EQ(tiles[13]->id(), test::kSoul5);
  EXPECT_EQ(pickLayout().selected(), 0) << "the first card selected";
  EXPECT_TRUE(slot(0)->getChildByName("_light")->visible());
  const auto name = std::dynamic_pointer_cast<platform::TextField>(slot(1)->getChildByName("_TxtName"));
  EXPECT_EQ(name->text(), "麒麟牌");
  EXPECT_EQ(name->textColor(), MingPaiSelelct::NAME_COLOUR);
  EXPECT_TRUE(slot(1)->mouseEnabled());
  EXPECT_FALSE(slot(2)->mouseEnabled()) << "slots without a card are inert";
  pressStar();
  EXPECT_FALSE(picker()->inStage()) << "a second press closes it";
  pressStar();
  ASSERT_TRUE(waitFor([this] { return picker()->inStage(); }));
}

TEST_F(MingPaiSelectViewTest, HoveringACardPreviewsItsCellsAndTheChangeClosesAtOnce) {
  openPicker();
  // `_Card0` belongs to the preview, which is visible only between roll-over and roll-out;
  // `previewTiles` is separate from the `currentTiles` of the hand.
  const auto card0 = pickLayout().getChild("_Card0");
  EXPECT_FALSE(card0->visible());
  send(slot(1), platform::MouseEvent::ROLL_OVER);
  EXPECT_TRUE(card0->visible());
  EXPECT_EQ(pickLayout().previewTiles()[0]->id(), test::kSoul5) << "the second card's cells";
  send(slot(1), platform::MouseEvent::ROLL_OUT);
  EXPECT_FALSE(card0->visible());
  EXPECT_FALSE(slot(1)->getChildByName("_light")->visible());

  // The click moves three marks together: the selected index goes from 0 to 1, the light leaves
  // slot 0, and slot 1's name takes the selected colour.
  send(slot(1), platform::MouseEvent::CLICK);
  EXPECT_EQ(pickLayout().selected(), 1);
  EXPECT_FALSE(slot(0)->getChildByName("_light")->visible());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(slot(1)->getChildByName("_TxtName"))
                ->textColor(),
            MingPaiSelelct::SELECTED_COLOUR);
  // A later list keeps the selected position.
  picker()->updatePaiList(hand->getCurrRoleAllMingPai());
  EXPECT_EQ(pickLayout().selected(), 1);
  EXPECT_TRUE(slot(1)->getChildByName("_light")->visible());

  send(pickLayout().getChild("_BtnChange"), platform::MouseEvent::CLICK);
  EXPECT_FALSE(picker()->inStage()) << "closed before the server answers";
  const auto sent = requestsOf(Mod_MingPai::MingPaiLevelUp, 1);
  ASSERT_EQ(sent.size(), 1u);
  const LevelUp change = readLevelUp(sent[0]);
  EXPECT_EQ(change.mode, 1);
  EXPECT_EQ(change.owner, kMe);
  // -1 arrives intact because `readByte` gives a signed value.
  EXPECT_EQ(change.cell, -1);
  EXPECT_EQ(change.soul, core::DataUtils::GUID_INVALID);
  EXPECT_EQ(change.card, kNextCard);
}

TEST_F(MingPaiSelectViewTest, AnEmptyListSelectsNoneAndMoreThanTenShowTheFirstTen) {
  // The constructor has already listed two cards, so they must go before the window opens and
  // reads the list.
  MingPaiData::mingPaiList().clear();
  openPicker();
  EXPECT_EQ(pickLayout().selected(), -1);
  for (int i = 0; i < MingPaiSelelct::MAX_PAI_NUM; ++i) EXPECT_FALSE(slot(i)->mouseEnabled());
  send(pickLayout().getChild("_BtnChange"), platform::MouseEvent::CLICK);
  EXPECT_TRUE(picker()->inStage()) << "nothing happens without a selected card";
  EXPECT_TRUE(requestsOf(Mod_MingPai::MingPaiLevelUp, 0).empty());

  // Twelve cards for ten slots: indexes 0 to 9 are named 牌, while 10 and 11 get another name so
  // that one of them landing in a slot would show in its label. The selection also moves from -1
  // to 0 once there are cards.
  std::vector<MingPaiData::CardChoice> many(12, {kCard, {}, "牌"});
  many[10].name = many[11].name = "多余";
  picker()->updatePaiList(many);
  EXPECT_EQ(pickLayout().selected(), 0);
  EXPECT_TRUE(slot(9)->mouseEnabled());
  for (int i = 0; i < MingPaiSelelct::MAX_PAI_NUM; ++i) {
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(slot(i)->getChildByName("_TxtName"))
                  ->text(),
              "牌");
  }
}

TEST_F(MingPaiSelectViewTest, TheStarUpWindowShowsTheStarsCostsAndNextCellsAndSendsTheStarUp) {
  const auto star = view->mingpaistar();
  // An owner without a hand is a legal state: the window opens with blank labels and its star
  // button sends nothing.
  star->setMjOwnerGuid("nobody");
  star->show();
  ASSERT_TRUE(waitFor([&star] { return star->inStage(); }));
  // The reference is used again after the window has been closed and reopened, so the test relies
  // on one layout object serving both openings.
  const MingPaiShengJie& layout = *star->layout();
  EXPECT_EQ(label(layout, "_chipInfoTxt"), "") << "no hand: nothing shown";
  EXPECT_EQ(layout.currentStar()->numChildren(), 0);
  EXPECT_TRUE(layout.cells().empty());
  send(layout.getChild("_starBtn"), platform::MouseEvent::CLICK);
  EXPECT_TRUE(requestsOf(Mod_MingPai::MingPaiLevelUp, 0).empty());

  star->close();
  star->setMjOwnerGuid(kMe);
  star->show();
  // The label was blank in the first opening, so its turning to 20 shows that the window was
  // filled again for the new owner.
  ASSERT_TRUE(waitFor([&] { return label(layout, "_chipInfoTxt") == "20"; }));
  EXPECT_EQ(label(layout, "_hunliTxt"), "500");
  EXPECT_EQ(label(layout, "_loseLevel"), "3");
  // A first child that is no image, or an image without a url, yields an empty string, so the
  // checks below fail cleanly instead of dereferencing null.
  const auto picture = [](const platform::SpritePtr& holder) {
    const auto image = std::dynamic_pointer_cast<ui::Image>(holder->getChildAt(0));
    return image && image->url ? *image->url : std::string();
  };
  EXPECT_NE(picture(layout.currentStar()).find("icons/activity/1.png"), std::string::npos);
  EXPECT_NE(picture(layout.nextStar()).find("icons/activity/2.png"), std::string::npos);
  // Level 1 minus 3 has no row of the next card: the promoted card's row at level 10 − 3 does.
  hand->mingpaiLevel(10);
  // Changing the hand's level does not by itself redraw the window here; the test calls
  // `updataInfo` to have the 14 cells filled from the row at level 7.
  star->updataInfo();
  ASSERT_EQ(layout.cells().size(), 14u);
  const auto back0 = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(layout.getChild("_back0"));
  // The count is taken after one filling. If a second filling stacked its tiles on the first ones,
  // `_back0` would hold more children than this.
  const int drawn = back0->numChildren();
  star->updataInfo();
  EXPECT_EQ(back0->numChildren(), drawn) << "the earlier tiles leave their cells";

  send(layout.getChild("_starBtn"), platform::MouseEvent::CLICK);
  const auto sent = requestsOf(Mod_MingPai::MingPaiLevelUp, 1);
  ASSERT_EQ(sent.size(), 1u);
  const LevelUp up = readLevelUp(sent[0]);
  EXPECT_EQ(up.mode, 0);
  EXPECT_EQ(up.owner, kMe);
  EXPECT_EQ(up.cell, -1);
  EXPECT_EQ(up.soul, core::DataUtils::GUID_INVALID);
  // The star-up names the card the hand has now, not the one it would become.
  EXPECT_EQ(up.card, kCard);
  send(layout.getChild("_cancelBtn"), platform::MouseEvent::CLICK);
  EXPECT_FALSE(star->inStage());
}

}  // namespace
}  // namespace fatecard
