#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "shell/PageFixture.h"
#include "shell/paging/PageGrid.h"

namespace shell {
namespace {

// A cell whose content is a filled box of the given size.
struct Cell : IPageGridItem {
  explicit Cell(double width, double height) : box(testing::box(width, height)) {}
  platform::DisplayObjectPtr content() const override { return box; }
  Datum data() const override { return datum; }
  void setData(Datum value) override { datum = std::move(value); }
  void clear() override {}
  // The number shown, -1 for an empty cell.
  int shown() const { return datum ? *std::static_pointer_cast<const int>(datum) : -1; }

  platform::SpritePtr box;
  Datum datum;
};

using testing::buttons;

class PageGridTest : public ::testing::Test {
 protected:
  void tap(const platform::DisplayObjectPtr& target) { testing::tap(*stage, target); }
  void drag(double x, double y, const std::vector<double>& path) {
    testing::drag(*stage, x, y, path);
  }
  void release(double x, double y) { testing::release(*stage, x, y); }
  std::shared_ptr<PageGrid> make(int row, int col, int gapX, int gapY, double width = 100,
                                 double height = 40) {
    auto grid = PageGrid::create(row, col, gapX, gapY);
    grid->setNewItemFunction([this, width, height] {
      ++made;
      return std::make_shared<Cell>(width, height);
    });
    grid->setPageBtnClass(testing::pageButton);
    grid->setOnPageChange([this] { ++changes; });
    stage->addChild(grid);
    return grid;
  }
  static std::vector<PageGrid::Datum> numbers(int count) {
    std::vector<PageGrid::Datum> data;
    for (int i = 0; i < count; ++i) data.push_back(std::make_shared<const int>(i));
    return data;
  }
  static std::vector<int> shown(const PageGrid& grid) {
    std::vector<int> out;
    for (const auto& item : grid.itemList()) out.push_back(static_cast<Cell&>(*item).shown());
    return out;
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  int made = 0;
  int changes = 0;
};

TEST_F(PageGridTest, EightDataInTwoByThreeMakeTwoPagesOfReusedCells) {
  auto grid = make(2, 3, 4, 6);
  grid->setDataProvide(numbers(8));
  EXPECT_EQ(grid->pageCount(), 2);
  EXPECT_EQ(grid->pageSize(), 6);
  EXPECT_EQ(shown(*grid), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(buttons(*grid->pageBtnLayer()), (std::vector<std::string>{"1@2", "2@1"}));
  // Two cells a line, three lines; the first cell lies on top of the others.
  const auto& items = grid->itemList();
  EXPECT_EQ(items[0]->content()->name(), "item0");
  EXPECT_EQ(items[3]->content()->x(), 104);
  EXPECT_EQ(items[3]->content()->y(), 46);
  EXPECT_EQ(items[5]->content()->y(), 92);
  EXPECT_EQ(grid->itemLayer()->getChildIndex(items[0]->content()), 5);
  // Buttons centred under the item layer (204 × 132), 5 px below it; buttons 30 wide, gap 5.
  EXPECT_EQ(grid->pageBtnLayer()->getChildAt(1)->x(), 35);
  EXPECT_EQ(grid->pageBtnLayer()->x(), 204 / 2 - 65 / 2.0);
  EXPECT_EQ(grid->pageBtnLayer()->y(), 137);

  grid->nextPage();
  EXPECT_EQ(grid->pageIndex(), 1);
  EXPECT_EQ(shown(*grid), (std::vector<int>{6, 7, -1, -1, -1, -1}));
  EXPECT_EQ(buttons(*grid->pageBtnLayer()), (std::vector<std::string>{"1@1", "2@2"}));
  EXPECT_EQ(made, 6);
  EXPECT_EQ(changes, 1);
  grid->nextPage();  // no page after the last
  EXPECT_EQ(changes, 1);
}

TEST_F(PageGridTest, ThePageIndexIsLimitedToThePagesThereAre) {
  auto grid = make(1, 5, 0, 0);
  grid->setDataProvide(numbers(12));
  grid->setPageIndex(2);
  grid->setDataProvide(numbers(7));  // a shorter list on the last page
  EXPECT_EQ(grid->pageIndex(), 1);
  EXPECT_EQ(shown(*grid), (std::vector<int>{5, 6, -1, -1, -1}));
  changes = 0;
  grid->setPageIndex(1);  // the same page renders again and still reports
  EXPECT_EQ(changes, 1);
  grid->setPageIndex(9);
  EXPECT_EQ(grid->pageIndex(), 1);
  grid->setPageIndex(-3);
  EXPECT_EQ(grid->pageIndex(), 0);
  grid->setDataProvide({});
  EXPECT_EQ(grid->pageCount(), 0);
  EXPECT_EQ(grid->pageIndex(), 0);
  EXPECT_EQ(grid->pageBtnLayer()->numChildren(), 0);
  EXPECT_EQ(shown(*grid), (std::vector<int>(5, -1)));
  grid->setDataProvide(numbers(3));  // a single page still gets its button
  EXPECT_EQ(buttons(*grid->pageBtnLayer()), std::vector<std::string>{"1@2"});
}

TEST_F(PageGridTest, AButtonTurnsToItsPageOnlyWhenThatIsAnotherPage) {
  auto grid = make(1, 2, 0, 0);
  grid->setDataProvide(numbers(6));
  tap(grid->pageBtnLayer()->getChildAt(2));
  EXPECT_EQ(grid->pageIndex(), 2);
  EXPECT_EQ(changes, 1);
  tap(grid->pageBtnLayer()->getChildAt(2));
  EXPECT_EQ(changes, 1);
  grid->setPageBtnXY(300, 400);
  grid->setPageIndex(0);
  EXPECT_EQ(grid->pageBtnLayer()->x(), 300);
  EXPECT_EQ(grid->pageBtnLayer()->y(), 400);
}

TEST_F(PageGridTest, GetItemByDataFindsTheCellShowingTheDatum) {
  auto grid = make(1, 3, 0, 0);
  const auto data = numbers(5);
  grid->setDataProvide(data);
  EXPECT_EQ(grid->getItemByData(data[1]), grid->itemList()[1]);
  EXPECT_EQ(grid->getItemByData(data[4]), nullptr);
  grid->nextPage();
  EXPECT_EQ(grid->getItemByData(data[4]), grid->itemList()[1]);
  EXPECT_EQ(grid->getItemByData(std::make_shared<const int>(4)), nullptr);  // another record
}

TEST_F(PageGridTest, CellsAreLaidOutOnTheSizeOfTheCellMadeLast) {
  auto grid = PageGrid::create(3, 1, 0, 0);
  double width = 0;
  grid->setNewItemFunction([&] { return std::make_shared<Cell>(width += 10, 10); });
  grid->setShowPageBtnLayer(false);
  grid->setDataProvide(numbers(3));
  const auto& items = grid->itemList();
  EXPECT_EQ(items[1]->content()->x(), 20);  // each placed as it is made
  EXPECT_EQ(items[2]->content()->x(), 60);
  grid->setPageIndex(0);
  EXPECT_EQ(items[1]->content()->x(), 30);
  EXPECT_EQ(items[2]->content()->x(), 60);
  EXPECT_EQ(grid->pageBtnLayer()->numChildren(), 0);
}

// Three pages of one 500 × 40 cell each; the grid at the stage's origin.
class PageGridSwipeTest : public PageGridTest {
 protected:
  PageGridSwipeTest() : grid(make(1, 1, 0, 0, 500, 40)) { grid->setDataProvide(numbers(3)); }
  std::shared_ptr<PageGrid> grid;
};

TEST_F(PageGridSwipeTest, OneTurnPerDirectionOfAtLeast25Pixels) {
  struct Case {
    int start;
    std::vector<double> path;
    int page;
  };
  const Case cases[] = {
      {1, {226, 274}, 1},            // 24 px either way: nothing
      {1, {275}, 0},                 // 25 px right: back
      {1, {225}, 2},                 // 25 px left: on
      {1, {300, 400, 450}, 0},       // 200 px right: still one page
      {0, {300}, 0},                 // right on the first page
      {2, {200}, 2},                 // left on the last page
      {2, {280, 320, 180, 290}, 1},  // back to 1, nothing, on to 2, back to 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    grid->setPageIndex(c.start);
    drag(250, 20, c.path);
    EXPECT_EQ(grid->pageIndex(), c.page);
    release(250, 20);
    EXPECT_EQ(grid->swipeDirection(), 0);
  }
}

TEST_F(PageGridSwipeTest, AReleaseOutsideTheGridResetsTheSwipe) {
  drag(250, 20, {220});
  EXPECT_EQ(grid->pageIndex(), 1);
  release(700, 300);  // off the grid
  EXPECT_EQ(grid->swipeDirection(), 0);
  drag(250, 20, {220});
  EXPECT_EQ(grid->pageIndex(), 2);
  release(250, 20);
  // After clear nothing turns the grid.
  grid->clear();
  EXPECT_EQ(grid->pageBtnLayer()->numChildren(), 0);
  EXPECT_TRUE(grid->itemList().empty());
  drag(250, 20, {300});
  EXPECT_EQ(grid->pageIndex(), 2);
}

TEST_F(PageGridTest, PressesBetweenCellsSwipeOnlyOverTheBackgroundOfPageButtons) {
  for (const bool withButtons : {false, true}) {
    SCOPED_TRACE(withButtons);
    auto grid = PageGrid::create(2, 1, 100, 0);
    grid->setNewItemFunction([] { return std::make_shared<Cell>(100, 40); });
    grid->setPageBtnClass(testing::pageButton);
    grid->setShowPageBtnLayer(withButtons);
    stage->addChild(grid);
    grid->setDataProvide(numbers(6));
    drag(150, 20, {100});  // pressed in the gap between the two cells
    EXPECT_EQ(grid->pageIndex(), withButtons ? 1 : 0);
    release(150, 20);
    stage->removeChild(grid);
  }
}

}  // namespace
}  // namespace shell
