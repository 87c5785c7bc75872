/*
 * Checks how tiles are made from a soul, a soul id or a picture name, how a bag slot shows such a
 * tile and passes its button on, and how a hand keeps the grey tiles of its cells. A released tile
 * loses its children, so the tests hold on to old tiles and look for a child count of 0 to see
 * that they were let go.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HandFixture.h"
#include "WindowFixture.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "fatecard/hand/MaJiang.h"
#include "fatecard/hand/MingHunBox.h"
#include "fatecard/hand/MingPaiData.h"
#include "items/BoxGrid.h"
#include "items/ItemData.h"
#include "items/ItemMingHun.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace fatecard {
namespace {

// Tiles and soul slots over the built stand-in movies of the tile and the hand window.
class MaJiangTest : public shell::testing::WindowFixture {
 protected:
  MaJiangTest() {
    for (const char* stem : {"ma_jiang", "mingpaiview"}) packMovie(stem);
    EXPECT_TRUE(loadResources({"MaJiang", "MingPaiView"}));
    test::loadHandConfig();
  }

  // Works only for a tile whose content is a movie clip, as the result of the cast is used
  // unchecked.
  static int frameOf(const MaJiang& tile) {
    return std::dynamic_pointer_cast<platform::MovieClip>(tile.content())->currentFrame();
  }
};

// Both conditions must hold for the button: level 3 without asking shows none, and neither does
// level 4 with asking, since that is the top.
TEST_F(MaJiangTest, HeldSoulsShowTheButtonWhenAskedBelowTheTopLevel) {
  struct Case {
    int level;
    bool asked;
    bool shown;
  };
  for (const Case c :
       {Case{1, true, true}, Case{3, true, true}, Case{3, false, false}, Case{4, true, false}}) {
    const auto tile = MaJiang::GetMaJiang(*test::soul(test::kSoul1, c.level), c.asked);
    EXPECT_EQ(tile->levelUpShown(), c.shown) << "level " << c.level;
    // Levels 1 and 3 both give frame 2. Level 4 has quality 100, far beyond the frames there are,
    // and is held at frame 7.
    EXPECT_EQ(frameOf(*tile), c.level == 4 ? 7 : 2) << "quality 100 stops at the last frame";
    tile->release();
  }
}

TEST_F(MaJiangTest, TilesByIdUseTheLevelOneRowAndPictureTilesFrameOne) {
  // An id carries no level, so the tile is drawn as level 1: frame 1, and a button because that is
  // below the top.
  const auto byId = MaJiang::GetMaJiangById(test::kSoul5, true);
  EXPECT_EQ(byId->id(), test::kSoul5);
  EXPECT_EQ(frameOf(*byId), 1) << "level 1 of the soul has quality 1";
  EXPECT_TRUE(byId->levelUpShown());
  ASSERT_EQ(byId->iconHolder()->numChildren(), 1);
  const auto icon = byId->iconHolder()->getChildAt(0);
  EXPECT_EQ(icon->x(), -2);
  EXPECT_EQ(icon->y(), 15);
  EXPECT_EQ(byId->iconHolder()->x(), 2);
  // The icon holder lies directly beneath the button in the child order, so the icon can't be
  // drawn over it.
  EXPECT_EQ(byId->content()->getChildIndex(byId->iconHolder()) + 1,
            byId->content()->getChildIndex(byId->content()->getChildByName("_levelUp")));

  const auto picture = MaJiang::GetMaJiangFromImage("gold");
  EXPECT_EQ(frameOf(*picture), 1);
  EXPECT_FALSE(picture->levelUpShown());
  ASSERT_EQ(picture->iconHolder()->numChildren(), 1);
  // A picture's icon has its own offset, 2 and 30, where a soul's icon has -2 and 15.
  EXPECT_EQ(picture->iconHolder()->getChildAt(0)->x(), 2);
  EXPECT_EQ(picture->iconHolder()->getChildAt(0)->y(), 30);
  picture->release();

  // Releasing takes the tile out of its parent and out of the registry of made symbols.
  auto parent = std::make_shared<platform::Sprite>();
  parent->addChild(byId->content());
  // The name is copied first, as it is the key to look for in the pool once the tile has been
  // released.
  const std::string name = byId->content()->name();
  ASSERT_TRUE(core::BaseSpritePane::SpritePools().count(name));
  byId->release();
  // A second release must change nothing. The test still owns the tile through `byId`, so its
  // content can be read afterwards.
  byId->release();
  EXPECT_EQ(parent->numChildren(), 0);
  EXPECT_EQ(byId->content()->numChildren(), 0);
  EXPECT_FALSE(core::BaseSpritePane::SpritePools().count(name));
}

TEST_F(MaJiangTest, ABagSoulShowsItsTileWhoseButtonReachesTheSlot) {
  auto box = std::make_shared<MingHunBox>();
  stage->addChild(box->content());
  // With the slot's own button gone, the "_levelUp" tapped below can only be the one on the tile.
  EXPECT_FALSE(box->content()->getChildByName("_levelUp")) << "the slot's own button goes";
  int levelUps = 0;
  box->onLevelUp([&levelUps] { ++levelUps; });
  items::BoxGrid grid(0, items::BoxGrid::TypeMingHunPack, box);
  const items::ItemPtr soul = test::soul(test::kSoul1, 2);
  grid.setItem(soul);
  ASSERT_EQ(box->icon()->numChildren(), 1);
  const auto tile = std::dynamic_pointer_cast<platform::Sprite>(box->icon()->getChildAt(0));
  ASSERT_TRUE(tile);
  // The tile is centred across the slot, within 3 pixels: a slot 60 wide and a tile 50 wide would
  // put it at 5.
  EXPECT_NEAR(tile->x(), (box->content()->width() - tile->width()) * 0.5, 3);
  // The callback was given to the slot while the tap lands on the tile's button, so a count of 1
  // shows that the slot passes the click on once.
  tap(tile->getChildByName("_levelUp"));
  EXPECT_EQ(levelUps, 1);

  // Showing the soul again releases the tile before it.
  grid.setItem(soul);
  // `tile` still points to the first tile. It is now empty, and the slot holds one child instead
  // of two.
  EXPECT_EQ(tile->numChildren(), 0);
  EXPECT_EQ(box->icon()->numChildren(), 1);
  // A null item empties the slot.
  grid.setItem(nullptr);
  EXPECT_EQ(box->icon()->numChildren(), 0);
  box->setLock(true);
  EXPECT_TRUE(box->locked());
}

TEST_F(MaJiangTest, HandsBuildTheirGreyCellTilesOnceAndTheNextStarTilesFresh) {
  const MingPaiPtr hand = MingPaiData::CreateMingPai(test::kCard);
  hand->mingpaiLevel(10);
  const auto cell = hand->getBoxSprite(12);
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->filters().empty());
  // The second call returns the same sprite, so the hand keeps a cell's tile and doesn't build
  // another.
  EXPECT_EQ(hand->getBoxSprite(12), cell);

  // Level 10 less 3 levels: the row of level 7 of the next card, whose cells take soul 2.
  const auto iconOf = [](const platform::SpritePtr& tile) {
    const auto holder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(tile->getChildByName("icon"));
    return holder && holder->numChildren() > 0 ? holder->getChildAt(0)->name() : std::string();
  };
  // `rfind` with position 0 tests only the start of the name, so whatever follows the prefix
  // doesn't matter.
  EXPECT_EQ(iconOf(cell).rfind("minghun_5", 0), 0u);
  const auto next = hand->getNextStrarInfo();
  ASSERT_EQ(next.size(), 14u);
  EXPECT_EQ(iconOf(next[0]).rfind("minghun_1", 0), 0u) << iconOf(next[0]);
  EXPECT_FALSE(next[0]->filters().empty());
  // Unlike the cell tiles, these are made anew on each call, and the call releases the set before
  // it. A caller must not go on using the older list.
  const auto again = hand->getNextStrarInfo();
  EXPECT_EQ(next[0]->numChildren(), 0) << "the earlier tiles are released";
  EXPECT_EQ(again.size(), 14u);
  // Clearing releases the kept cell tiles too, so a sprite got from `getBoxSprite` earlier is
  // empty after this.
  hand->clearBoxIconArry();
  EXPECT_EQ(cell->numChildren(), 0);
}

}  // namespace
}  // namespace fatecard
