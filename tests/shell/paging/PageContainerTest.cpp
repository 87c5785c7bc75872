/*
 * Checks a container that spreads ready-made display objects over pages and puts just the current
 * page's objects on its item layer. Items come either from addChild or from a source function that
 * is asked by index. The page is changed by numbered buttons, by a single toggle button, by a
 * swipe or by setting the index, and every change lays out the item layer again. Taps, drags and
 * releases are sent to the stage, so a container must be on it to react to them.
 */
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "shell/PageFixture.h"
#include "shell/paging/PageContainer.h"
#include "ui/Button.h"
#include "ui/ControlsFixture.h"

namespace shell {
namespace {

using testing::box;
using testing::buttons;

// The kit is loaded, so the container can make its default single button.
class PageContainerTest : public uitest::ControlsFixture {
 protected:
  std::shared_ptr<PageContainer> make(int lines, int perLine, int gapX, int gapY) {
    auto container = PageContainer::create(lines, perLine, gapX, gapY);
    container->setPageBtnClass(testing::pageButton);
    stage->addChild(container);
    return container;
  }
  // Returns the items added by this call, not those already in the container, so indexes into the
  // result match page positions only when it started out empty.
  std::vector<platform::SpritePtr> fill(PageContainer& container, int count, double width = 50,
                                        double height = 20) {
    std::vector<platform::SpritePtr> items;
    for (int i = 0; i < count; ++i) {
      items.push_back(box(width, height));
      container.addChild(items.back());
    }
    return items;
  }
  static std::string single(const platform::DisplayObjectPtr& button) {
    // A visible button must be a ui::Button, as its label is read without a further check.
    const auto text = std::dynamic_pointer_cast<ui::Button>(button);
    return button->visible() ? text->text() : "hidden";
  }

  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
};

// A page holds 2 lines of 3. Item 4 is the second of the second line, at x 50 + 10 and y 20 + 5. A
// full page is 3 × 50 + 2 × 10 = 170 wide and 2 × 20 + 5 = 45 high.
TEST_F(PageContainerTest, PagesReadyObjectsWithNumberedButtonsAboveThem) {
  auto container = make(2, 3, 10, 5);
  auto items = fill(*container, 6);
  // Adding an item again must not page it twice: a seventh entry would make a second page.
  container->addChild(items[0]);  // paged once
  EXPECT_EQ(container->items().size(), 6u);
  EXPECT_EQ(container->pageCount(), 1);
  EXPECT_EQ(container->pageBtnLayer()->numChildren(), 0);  // one page: no buttons
  EXPECT_EQ(items[0]->parent(), container->itemLayer());
  EXPECT_EQ(items[4]->x(), 60);
  EXPECT_EQ(items[4]->y(), 25);
  EXPECT_GT(container->getChildIndex(container->pageBtnLayer()),
            container->getChildIndex(container->itemLayer()));

  items.push_back(box(50, 20));
  container->addChild(items.back());
  // The number after the @ is 2 for the current page's button and 1 for the others.
  EXPECT_EQ(buttons(*container->pageBtnLayer()), (std::vector<std::string>{"1@2", "2@1"}));
  // Centred under the 170 × 45 item layer (cut to a whole pixel), gap y below it.
  EXPECT_EQ(container->pageBtnLayer()->x(), 52);
  EXPECT_EQ(container->pageBtnLayer()->y(), 50);
  testing::tap(*stage, container->pageBtnLayer()->getChildAt(1));
  EXPECT_EQ(container->pageIndex(), 1);
  EXPECT_EQ(container->itemLayer()->numChildren(), 1);
  EXPECT_EQ(items[6]->x(), 0);
  // Items of other pages have no parent at all; they are not merely hidden.
  EXPECT_EQ(items[0]->parent(), nullptr);
  EXPECT_EQ(buttons(*container->pageBtnLayer()), (std::vector<std::string>{"1@1", "2@2"}));
}

TEST_F(PageContainerTest, RemovingItemsPastTheCurrentPageMovesToTheLastPage) {
  auto container = make(1, 2, 0, 0);
  auto items = fill(*container, 6);
  container->setPageIndex(2);
  // Five items still need three pages of two, so the index stays. Removing one more leaves two
  // pages and pulls the index back from 2 to 1.
  container->removeChild(items[5]);
  EXPECT_EQ(container->pageIndex(), 2);
  container->removeChild(items[4]);
  EXPECT_EQ(container->pageIndex(), 1);
  EXPECT_EQ(container->itemLayer()->numChildren(), 2);
  container->removeChild(items[4]);  // not paged any more: nothing changes
  EXPECT_EQ(container->items().size(), 4u);
  // Goes over the two items already removed as well, which are ignored. With nothing left the
  // index ends at 0.
  for (const auto& item : items) container->removeChild(item);
  EXPECT_EQ(container->pageIndex(), 0);
  // Setting the index itself is not limited: a page past the end is empty.
  fill(*container, 2);
  container->setPageIndex(3);
  EXPECT_EQ(container->pageIndex(), 3);
  EXPECT_EQ(container->itemLayer()->numChildren(), 0);
}

TEST_F(PageContainerTest, AnItemSourceIsAskedOnlyForTheCurrentPageAndCountsThePages) {
  auto container = make(2, 1, 0, 0);
  const auto added = fill(*container, 1);
  std::vector<std::size_t> asked;
  const std::vector<platform::SpritePtr> page{box(50, 20), box(50, 20)};
  const auto source = [&](std::size_t index) -> platform::DisplayObjectPtr {
    asked.push_back(index);
    // Two sprites serve the whole source: the two indexes of a page differ by one, so they never
    // ask for the same sprite at once.
    return index == 4 ? nullptr : page[index % 2];
  };
  container->setItemSource(7, source);
  // Seven items at two a page round up to four pages. The last holds index 6 alone, and index 7
  // lies past the count.
  EXPECT_EQ(container->pageCount(), 4);
  EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1}));
  container->setPageIndex(3);
  EXPECT_EQ(container->itemLayer()->numChildren(), 1);
  asked.clear();
  container->setPageIndex(2);
  EXPECT_EQ(asked, (std::vector<std::size_t>{4, 5}));
  EXPECT_EQ(container->itemLayer()->numChildren(), 1) << "an index without an item is skipped";
  // A shorter source takes the page back to its last; no source brings the added items back.
  container->setItemSource(3, source);
  // Three items make two pages, so the index 2 in use falls back to 1. Going back to the single
  // added item then leaves one page, and index 0.
  EXPECT_EQ(container->pageIndex(), 1);
  container->setItemSource(0, nullptr);
  EXPECT_EQ(container->pageIndex(), 0);
  ASSERT_EQ(container->itemLayer()->numChildren(), 1);
  EXPECT_EQ(container->itemLayer()->getChildAt(0), added[0]);
}

TEST_F(PageContainerTest, TheSingleButtonTogglesBetweenTheFirstTwoPages) {
  auto container = PageContainer::create(1, 2, 0, 4);
  container->setPageBtnType(PageContainer::PAGE_BTN_TYPE_ONE);
  stage->addChild(container);
  EXPECT_FALSE(container->swipeEnabled());
  auto items = fill(*container, 2);
  // No button class was set here, so this is the default ui::Button. It sits on the container
  // itself, and the layer for numbered buttons stays empty.
  const auto button = container->pageBtn();
  ASSERT_TRUE(std::dynamic_pointer_cast<ui::Button>(button));
  std::dynamic_pointer_cast<ui::Button>(button)->setSize(80, 30);
  EXPECT_EQ(button->parent(), container);
  EXPECT_EQ(single(button), "hidden");
  fill(*container, 1);
  // The third item opens a second page, which brings the button out of hiding. Its label names the
  // direction a tap will take, so it changes with the page.
  EXPECT_EQ(single(button), "下一页");
  // One line of height 20 plus the vertical gap of 4.
  EXPECT_EQ(button->y(), 24);
  testing::tap(*stage, button);
  EXPECT_EQ(container->pageIndex(), 1);
  EXPECT_EQ(single(button), "上一页");
  // Six items now, with the second page showing. The taps lead to index 0, then 1, then 0 again;
  // index 2 is not reached by this button.
  fill(*container, 3);  // three pages: the button still only toggles the first two
  testing::tap(*stage, button);
  EXPECT_EQ(container->pageIndex(), 0);
  testing::tap(*stage, button);
  testing::tap(*stage, button);
  EXPECT_EQ(container->pageIndex(), 0);
  EXPECT_EQ(container->pageBtnLayer()->numChildren(), 0);
}

// Paging must work without any button in both modes: five items at two a page still count as three
// pages, and the null result is not added anywhere.
TEST_F(PageContainerTest, AButtonClassThatMakesNothingLeavesThePagesWithoutButtons) {
  for (const int type : {PageContainer::PAGE_BTN_TYPE_MULTIPLE, PageContainer::PAGE_BTN_TYPE_ONE}) {
    auto container = PageContainer::create(1, 2, 0, 4);
    container->setPageBtnClass([] { return platform::DisplayObjectPtr(); });
    container->setPageBtnType(type);
    stage->addChild(container);
    fill(*container, 5);
    EXPECT_EQ(container->pageCount(), 3) << type;
    EXPECT_EQ(container->pageBtn(), nullptr) << type;
    EXPECT_EQ(container->pageBtnLayer()->numChildren(), 0) << type;
  }
}

TEST_F(PageContainerTest, AFixedCellHeightSizesTheBackgroundFromTheFirstItemOn) {
  auto container = make(3, 2, 0, 10);
  // The lines are set 30 + 10 apart whatever the items measure, so the third item, first of the
  // second line, lies at 40 although the items are 12 high.
  container->setItemHeight(30);
  auto items = fill(*container, 7, 40, 12);
  EXPECT_EQ(items[2]->y(), 40);
  EXPECT_EQ(container->itemLayer()->height(), 110);  // 30 × 3 + 2 × 10
  EXPECT_EQ(container->pageBtnLayer()->y(), 120);
  container->nextPage();
  // The second page holds one item, yet the layer keeps the size of a full page, 2 × 40 wide and
  // three lines high, so the buttons below do not jump.
  EXPECT_EQ(container->itemLayer()->numChildren(), 1);
  EXPECT_EQ(container->itemLayer()->height(), 110);
  EXPECT_EQ(container->itemLayer()->width(), 80);
}

TEST_F(PageContainerTest, TheSwipeTurnsPagesWhileItIsOn) {
  auto container = make(1, 1, 0, 0);
  fill(*container, 3, 400, 40);
  // A drag presses at (200, 20) and moves to x 170 without releasing. Thirty pixels to the left
  // turn one page on.
  testing::drag(*stage, 200, 20, {170});
  EXPECT_EQ(container->pageIndex(), 1);
  // The item covers 400 × 40 from the origin, so this point is off the container. If the release
  // went unnoticed, the next drag to the left would count as the same swipe and turn nothing.
  testing::release(*stage, 600, 400);  // a release outside resets the direction
  testing::drag(*stage, 200, 20, {170});
  EXPECT_EQ(container->pageIndex(), 2);
  testing::release(*stage, 200, 20);
  container->setBUseMouseDragChangePage(false);
  // Sixty pixels to the right would go back a page if the swipe were still on.
  testing::drag(*stage, 200, 20, {260});
  EXPECT_EQ(container->pageIndex(), 2);
  testing::release(*stage, 200, 20);
  container->clear();
  EXPECT_EQ(container->pageBtnLayer()->numChildren(), 0);
}

}  // namespace
}  // namespace shell
