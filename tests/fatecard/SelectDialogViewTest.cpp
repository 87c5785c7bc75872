/*
 * These tests tap through a dialog that collects up to eight picked objects in two lines of four.
 * `pushDataItem` toggles: a new object gets a row, a listed one loses it, and the result is true
 * only when a row was added. The dialog reports through two callbacks, which the fixture records
 * in `oks` and `removed`. OK hands over the current list without closing, while closing gives back
 * each remaining pick through the remove callback.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "fatecard/dialogs/DlgItemInfo.h"
#include "fatecard/dialogs/SelectDialog.h"
#include "fatecard/dialogs/SelectDialogView.h"
#include "platform/text/TextField.h"

namespace fatecard {
namespace {

using Object = SelectDialogView::Object;

// The pick-list dialog over its built stand-in movie.
class SelectDialogViewTest : public shell::testing::WindowFixture {
 protected:
  SelectDialogViewTest() {
    packMovie("selectdialog");
    // Both callbacks are set before the dialog is shown, so no pick or removal can go unrecorded.
    dialog()->SetCallBack([this](const std::vector<Object>& list) { oks.push_back(list); });
    dialog()->SetRemoveCallBack([this](const Object& data) { removed.push_back(data); });
    dialog()->show();
    EXPECT_TRUE(waitFor([this] { return dialog()->inStage(); }));
  }
  ~SelectDialogViewTest() override {
    // Closing with rows left runs the remove callback, which writes to `removed`; that is still
    // valid here because members are destroyed after the destructor's body.
    if (dialog()->inStage()) dialog()->close();
  }

  std::shared_ptr<SelectDialogView> dialog() { return view->selectdialog(); }
  const std::shared_ptr<SelectDialog>& layout() { return dialog()->layoutObject(); }
  // Returns the objects themselves, since a test needs the same pointer to push a listed pick
  // again.
  std::vector<Object> push(int count) {
    std::vector<Object> made;
    for (int i = 0; i < count; ++i) {
      made.push_back(std::make_shared<int>(i));
      EXPECT_TRUE(dialog()->pushDataItem("魂" + std::to_string(i), "", made.back()));
    }
    return made;
  }

  // One entry for each press of OK, holding the whole list; `removed` gets one entry for each
  // object taken out.
  std::vector<std::vector<Object>> oks;
  std::vector<Object> removed;
};

TEST_F(SelectDialogViewTest, StandsAtTheBottomRightAndShowsTheNoticeOnlyWhileEmpty) {
  const auto content = layout()->content();
  EXPECT_EQ(content->x(), 800 - content->width());
  EXPECT_EQ(content->y(), 480 - content->height());
  ASSERT_TRUE(layout()->notice());
  EXPECT_EQ(layout()->notice()->text(), "先点击要分解的命牌，\n再点击分解按钮");
  push(1);
  EXPECT_FALSE(layout()->notice());
  tap(layout()->getChild("_okBtn"));
  ASSERT_EQ(oks.size(), 1u);
  EXPECT_EQ(oks[0].size(), 1u);
  // Tapping a row takes its object out, just as pushing the object again does.
  tap(layout()->rows()[0]->content());
  EXPECT_TRUE(layout()->notice());
  EXPECT_EQ(removed.size(), 1u);
  tap(layout()->getChild("_okBtn"));
  EXPECT_TRUE(oks[1].empty()) << "OK with no rows hands over an empty list";
  EXPECT_TRUE(dialog()->inStage()) << "OK leaves the dialog open";
}

TEST_F(SelectDialogViewTest, RowsFillTwoLinesOfFourAndCloseUp) {
  const auto made = push(5);
  const auto& rows = layout()->rows();
  const double w = rows[0]->content()->width();
  const double h = rows[0]->content()->height();
  EXPECT_EQ(rows[3]->content()->x(), 3 * w + 50);
  EXPECT_EQ(rows[4]->content()->x(), 50);
  EXPECT_EQ(rows[4]->content()->y(), h);
  EXPECT_EQ(rows[4]->content()->parent()->y(), 42);

  // Pushing a listed object again takes it out.
  EXPECT_FALSE(dialog()->pushDataItem("again", "", made[2]));
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], made[2]);
  ASSERT_EQ(rows.size(), 4u);
  // `rows` refers to the live list. Taking out index 2 leaves objects 0, 1, 3 and 4, so object 4
  // moves from the second line up to the last place of the first.
  EXPECT_EQ(rows[3]->logicData(), made[4]);
  EXPECT_EQ(rows[3]->content()->x(), 3 * w + 50);
  EXPECT_EQ(rows[3]->content()->y(), 0);
}

TEST_F(SelectDialogViewTest, ANinthPickIsRefusedAndClosingReleasesEveryPick) {
  const auto made = push(8);
  const auto ninth = std::make_shared<int>(9);
  EXPECT_FALSE(dialog()->pushDataItem("九", "", ninth));
  EXPECT_EQ(layout()->rows().size(), 8u);
  // A refused pick was never listed, so the remove callback must not run for it, though
  // `pushDataItem` returns false just as it does for a removal.
  EXPECT_TRUE(removed.empty());
  EXPECT_FALSE(dialog()->pushDataItem("0", "", made[0])) << "a listed pick still goes";
  EXPECT_EQ(layout()->rows().size(), 7u);
  // Forgets the one removal above, so that the count after closing covers only the 8 - 1 = 7
  // remaining rows.
  removed.clear();

  dialog()->close();
  EXPECT_EQ(removed.size(), 7u);
  EXPECT_FALSE(dialog()->inStage());
  EXPECT_FALSE(dialog()->pushDataItem("x", "", ninth)) << "nothing is listed while closed";

  // Opened again, the dialog starts empty.
  dialog()->show();
  ASSERT_TRUE(waitFor([this] { return dialog()->inStage(); }));
  EXPECT_TRUE(layout()->rows().empty());
  EXPECT_TRUE(dialog()->pushDataItem("x", "", ninth));
}

}  // namespace
}  // namespace fatecard
