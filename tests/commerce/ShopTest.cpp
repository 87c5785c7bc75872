/*
 * Tests the shop window's body without the window around it: page markers, swipes, tabs, balance
 * line, cells and callbacks. The body reports clicks and page turns through callbacks that the
 * tests record, and the tests set its state with initPage, setTab and the cell setters. Pages are
 * counted from 0 in initPage and currPage but from 1 in the page callback.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "commerce/MCShopBox.h"
#include "commerce/Shop.h"
#include "commerce/ShopEnum.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/Button.h"
#include "ui/DialogBox.h"
#include "ui/Label.h"

namespace commerce {
namespace {

// The shop window body alone over its built stand-in movie, on the stage at (0, 0).
class ShopTest : public shell::testing::WindowFixture {
 protected:
  // The resources are loaded before the Shop is created over them. The callback holds this
  // fixture, which therefore has to outlive the shop's use of it.
  ShopTest() {
    packMovie("shop");
    EXPECT_TRUE(loadResources({Shop::ASSET}));
    shop = core::Layout::getInstance().createLayoutObject<Shop>(false);
    shop->setOnPageClick([this](int page) { turned.push_back(page); });
    stage->addChild(shop->content());
  }
  // Runs before the members and the base fixture go, so stage and turned are still there while the
  // shop is taken off and cleared.
  ~ShopTest() override {
    if (shop->content()->parent()) stage->removeChild(shop->content());
    shop->clear();
  }

  // The numbers (1 to 6) of the markers on the window, and the one showing frame 2.
  std::vector<int> markersShown() {
    // A marker not in use is taken off its parent, not just hidden, so the parent tells which ones
    // count.
    std::vector<int> shown;
    for (int i = 0; i < Shop::MARKERS; ++i) {
      if (shop->pages()[static_cast<std::size_t>(i)]->parent()) shown.push_back(i + 1);
    }
    return shown;
  }
  int selectedMarker() {
    for (int i = 0; i < Shop::MARKERS; ++i) {
      const auto& marker = shop->pages()[static_cast<std::size_t>(i)];
      if (marker->parent() && marker->currentFrame() == 2) return i + 1;
    }
    return 0;
  }
  // A press on the grid layer, a move by dx (the pointer's path), and the release.
  void swipe(const std::vector<double>& path) {
    // Each dx is measured from the point of the press, not from the previous move: -25, -60 means
    // 25 and then 60 pixels left of it. The path must not be empty, as its last entry places the
    // release.
    const auto at = shop->gridLayer()->localToGlobal({260, 110});
    stage->input().pointerDown(at.x, at.y);
    for (const double dx : path) stage->input().pointerMove(at.x + dx, at.y);
    stage->input().pointerUp(at.x + path.back(), at.y);
  }
  std::string balance(const char* name) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(shop->getChild(name));
    return field->visible() ? field->text() : "(hidden)";
  }

  std::shared_ptr<Shop> shop;
  std::vector<int> turned;
};

// With n of the 6 markers in use, the first is 6 - n + 1. Three pages use 4, 5 and 6, and current
// page 1 is 4 + 1 = 5. Marker 4 then holds the number 1 in a hidden field.
TEST_F(ShopTest, PagesUseTheLastMarkersAndTheCurrentShowsFrameTwo) {
  shop->initPage(1, 0);
  EXPECT_EQ(markersShown(), std::vector<int>{6});
  EXPECT_EQ(selectedMarker(), 6);
  shop->initPage(3, 1);
  EXPECT_EQ(markersShown(), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(selectedMarker(), 5);
  EXPECT_EQ(shop->currPage(), 1);
  const auto number =
      std::dynamic_pointer_cast<platform::TextField>(shop->pages()[3]->getChildByName("tx_num"));
  EXPECT_EQ(number->text(), "1");
  EXPECT_FALSE(number->visible());
  shop->initPage(0, 0);
  EXPECT_TRUE(markersShown().empty());

  // A click on a marker in use selects it and turns to its page; one taken off does nothing.
  shop->initPage(3, 0);
  // Marker 6 is the third of three, so the callback gets 3. The marker at index 0 is off the
  // window and adds no second entry.
  tap(shop->pages()[5]);
  EXPECT_EQ(selectedMarker(), 6);
  tap(shop->pages()[0]);
  EXPECT_EQ(turned, std::vector<int>{3});
}

TEST_F(ShopTest, ASwipeOfTwentyFivePixelsTurnsOnePageEachTimeItsDirectionChanges) {
  struct Case {
    const char* what;
    int pages;
    int current;
    std::vector<double> path;
    std::vector<int> turned;
  };
  // The last case starts on page 2 of 3. Left reports 3, and right afterwards reports 1 and not 2:
  // both turns are counted from page 2, which stays the current one throughout the gesture.
  const std::vector<Case> cases{
      {"24 px left", 3, 0, {-24}, {}},
      {"25 px left turns to the next page", 3, 0, {-25}, {2}},
      {"moving on the same way turns no further", 3, 0, {-25, -60, -120}, {2}},
      {"right on the first page", 3, 0, {40}, {}},
      {"left on the last page", 3, 2, {-40}, {}},
      {"right turns to the previous page", 3, 2, {30}, {2}},
      {"back and forth turns twice", 3, 1, {-30, 0, 30}, {3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shop->initPage(c.pages, c.current);
    // Cleared after initPage, so that the swipe alone fills the list.
    turned.clear();
    swipe(c.path);
    EXPECT_EQ(turned, c.turned);
  }
}

TEST_F(ShopTest, TheTabRelabelsEveryCellsButton) {
  ASSERT_EQ(shop->boxList().size(), 6u);
  int clicked = -1;
  shop->setOnTabClick([&clicked](int tab) { clicked = tab; });
  // One cell gets a different label first, so setTab has to overwrite it and can't pass by leaving
  // things as they were.
  shop->grids()[2]->setShowType("学习");
  shop->setTab(0);
  EXPECT_EQ(shop->tab(), 0);
  for (const auto& cell : shop->grids()) EXPECT_EQ(cell->buyButton()->text(), "购买");
  tap(shop->getChild("_Repurchase"));
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(shop->tab(), 1);
  for (const auto& cell : shop->grids()) EXPECT_EQ(cell->buyButton()->text(), "回购");
  tap(shop->getChild("_Trade"));
  EXPECT_EQ(clicked, 0);
  EXPECT_EQ(shop->tab(), 0);
}

TEST_F(ShopTest, TheBalanceLineShowsOnlyItsThreeKinds) {
  shop->visblePrestige(ShopEnum::EM_SHOP_MONEY_SHENGWANG, 120);
  EXPECT_EQ(balance("_shengwangLabel"), "我的声望:");
  EXPECT_EQ(balance("_shengwang"), "120");
  shop->visblePrestige(ShopEnum::EM_SHOP_MONEY_FAMILY_VALUE, 7);
  EXPECT_EQ(balance("_shengwangLabel"), "我的家族贡献:");
  shop->visblePrestige(ShopEnum::EM_SHOP_MONEY_HUNLI, 3);
  EXPECT_EQ(balance("_shengwangLabel"), "我的牌魂:");
  // The line is visible from the kind before, so these calls have to hide both the label and the
  // number, whatever the amount.
  for (const int kind : {0, 1, -1}) {
    shop->visblePrestige(kind, 5);
    EXPECT_EQ(balance("_shengwangLabel"), "(hidden)");
    EXPECT_EQ(balance("_shengwang"), "(hidden)");
  }
}

TEST_F(ShopTest, CellsStandWhereThePlaceholdersStoodAndShowPriceAndCount) {
  // The cell's content takes over the placeholder's name, while getChild no longer finds the
  // placeholder under it.
  for (int i = 1; i <= Shop::CELLS; ++i) {
    EXPECT_FALSE(shop->getChild("_Grid" + std::to_string(i)));
    EXPECT_EQ(shop->grids()[static_cast<std::size_t>(i - 1)]->content()->name(),
              "_Grid" + std::to_string(i));
  }
  const auto& cell = shop->grids()[0];
  // The index is the drawing order: three children lie beneath the icon.
  EXPECT_EQ(cell->content()->getChildIndex(cell->icon()), 3);
  EXPECT_EQ(cell->icon()->x(), MCShopBox::ICON_X);
  EXPECT_EQ(cell->icon()->y(), MCShopBox::ICON_Y);
  cell->setMoneyType("银币");
  // A price of 0 empties the label but keeps it visible; any other is written after the money type
  // with a space between. A count of 1 is likewise left out.
  cell->setItemPrice(0);
  EXPECT_EQ(cell->priceLabel()->text(), "");
  EXPECT_TRUE(cell->priceLabel()->visible());
  cell->setItemPrice(35);
  EXPECT_EQ(cell->priceLabel()->text(), "银币 35");
  cell->setNum(1);
  EXPECT_EQ(cell->numLabel()->text(), "");
  cell->setNum(4);
  EXPECT_EQ(cell->numLabel()->text(), "4");
  int bought = 0;
  cell->setOnBuy([&bought] { ++bought; });
  tap(cell->buyButton());
  EXPECT_EQ(bought, 1);
  const auto picture = std::make_shared<platform::Sprite>();
  // Passing null takes the earlier picture off again, which leaves the icon's holder empty but in
  // place.
  cell->setIcon(picture);
  cell->setIcon(nullptr);
  EXPECT_EQ(cell->icon()->numChildren(), 0);
}

TEST_F(ShopTest, TheFramesCloseRunsTheCloseCallbackAndTheHelpFlagFollowsTheText) {
  int closed = 0;
  shop->setOnClose([&closed] { ++closed; });
  shop->frame()->dispatchEvent(platform::Event(platform::Event::CLOSE, true));
  EXPECT_EQ(closed, 1);
  // The second text is enough to turn the flag on. The later call leaves it out, and the flag goes
  // off again.
  shop->setHelpTip("", "帮助");
  EXPECT_TRUE(shop->helpShown());
  shop->setHelpTip("");
  EXPECT_FALSE(shop->helpShown());
}

}  // namespace
}  // namespace commerce
