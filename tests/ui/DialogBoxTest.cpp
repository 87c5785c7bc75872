/*
 * Checks the layout of the dialog box from the kit's sample window: title, plate, strip, close
 * symbol and body. Two title positions, "left" and "center", each have their own body and header
 * plate, and a change of position swaps these on the display list. Most setters run the layout at
 * once, whereas writing to the title field directly does not. The tests therefore compare
 * positions and child order before and after a setter, a skin change or a tap.
 */
#include <variant>

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "ui/DialogBox.h"
#include "ui/SkinManager.h"
#include "ui/Slice9Img.h"
#include "ui/Symbol.h"
#include "ui/WindowSkin.h"

namespace {

class DialogBoxTest : public uitest::ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    window = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        kit->createDisplayObject("KitSampleWindow"));
    dialog = std::dynamic_pointer_cast<ui::DialogBox>(window->getChildByName("_Win"));
    // A fatal failure in SetUp() keeps the test body from running, so the tests can use the dialog
    // without checking it.
    ASSERT_TRUE(dialog);
  }
  // Drops the fraction before halving, so 27.9 becomes 27 and then 13. Expected positions must go
  // through it to match the whole-pixel layout.
  static int half(double d) { return static_cast<int>(d) >> 1; }
  // The shift of the strip's picture is in the matrix of its bitmap fill, not in the strip's own
  // x. Returns that of the first fill, or -1 if nothing is filled.
  double stripOffset() const {
    for (const auto& c : dialog->strip()->graphics().commands()) {
      if (auto* fill = std::get_if<platform::Graphics::BeginBitmapFill>(&c)) return fill->matrix.tx;
    }
    return -1;
  }

  platform::DisplayObjectContainerPtr window;
  ui::DialogBoxPtr dialog;
};

TEST_F(DialogBoxTest, PlacedBoxLaysOutALeftTitle) {
  EXPECT_EQ(dialog->text(), "设置");
  EXPECT_EQ(dialog->logicalWidth(), 400);
  EXPECT_EQ(dialog->bodyLeft()->width(), 400);
  EXPECT_EQ(dialog->bodyLeft()->height(), 300);
  // Children are drawn in list order, so the body lies behind everything and the title on top.
  const std::vector<platform::DisplayObjectPtr> order{dialog->bodyLeft(),    dialog->_floor,
                                                      dialog->strip(),       dialog->header(),
                                                      dialog->closeSymbol(), dialog->title};
  // Collected only to make a failed comparison of pointers readable.
  std::vector<std::string> names;
  for (const auto& child : dialog->children()) names.push_back(child->name());
  EXPECT_EQ(dialog->children(), order) << ::testing::PrintToString(names);
  EXPECT_EQ(dialog->closeSymbol()->name(), "TitleWindowClose");
  EXPECT_EQ(dialog->closeSymbol()->x(), 354.5);
  EXPECT_EQ(dialog->closeSymbol()->y(), 1);
  EXPECT_EQ(dialog->header()->x(), 0);
  EXPECT_EQ(dialog->header()->y(), 10);
  EXPECT_EQ(dialog->title->y(), 19);
  // A left title is centred on its header plate, not on the whole box.
  EXPECT_EQ(dialog->title->x(), half(dialog->header()->width() - dialog->title->width()));
  EXPECT_EQ(dialog->strip()->x(), 12);
  EXPECT_EQ(stripOffset(), half(400 - 400));  // the 400 px strip picture
  const auto format = dialog->title->defaultTextFormat();
  EXPECT_EQ(format.size, 27);
  EXPECT_EQ(format.bold, true);
  EXPECT_EQ(format.color, 0xF4DFA6u);
  EXPECT_EQ(format.font, "CTLiShuSJ");
  EXPECT_TRUE(dialog->title->embedFonts());
  EXPECT_FALSE(dialog->title->selectable());
}

TEST_F(DialogBoxTest, CentredTitleSwapsBodyPlateAndStrip) {
  dialog->setTitlePos("center");
  // The parts of the other position leave the display list, but the dialog keeps them, so its
  // getters still return them.
  EXPECT_FALSE(dialog->bodyLeft()->parent());
  EXPECT_FALSE(dialog->header()->parent());
  EXPECT_EQ(dialog->getChildAt(0), dialog->bodyCenter());
  EXPECT_EQ(dialog->headerCenter()->x(), half(400 - dialog->headerCenter()->width()));
  EXPECT_EQ(dialog->headerCenter()->y(), 12);
  // That is 400 − 46.5, one pixel further left than the 400 − 45.5 of a left title.
  EXPECT_EQ(dialog->closeSymbol()->x(), 353.5);
  // The narrower picture starts at (400 − 64) >> 1 = 168 instead of 0.
  EXPECT_EQ(stripOffset(), half(400 - 64));  // the pattern
  dialog->setText("一个很长的窗口标题");
  EXPECT_EQ(dialog->title->x(), half(400 - dialog->title->width()));
  EXPECT_EQ(dialog->children().back(), dialog->title);
}

TEST_F(DialogBoxTest, TitleFieldWrittenDirectlyStaysUntilTheNextLayout) {
  const double x = dialog->title->x();
  const double width = dialog->title->width();
  dialog->title->setText("更长的标题文字");
  EXPECT_GT(dialog->title->width(), width);
  EXPECT_EQ(dialog->title->x(), x);
  // The size is unchanged, yet the call runs the layout and centres the longer title.
  dialog->setSize(400, 300);
  EXPECT_EQ(dialog->title->x(), half(dialog->header()->width() - dialog->title->width()));
}

TEST_F(DialogBoxTest, FixedPropertiesIgnoreWhatTheyAreGiven) {
  // One size below and one above the fixed 27, so neither direction gets through.
  for (double size : {14.0, 36.0}) {
    dialog->setFontSize(size);
    EXPECT_EQ(dialog->fontSize(), 27);
    EXPECT_EQ(dialog->title->defaultTextFormat().size, 27);
  }
  dialog->setShowHelp(true);
  EXPECT_FALSE(dialog->showHelp());
  dialog->setShowBgInside(false);
  EXPECT_FALSE(dialog->showBgInside());
  dialog->setTitlePos("top");
  EXPECT_EQ(dialog->getChildAt(0), dialog->bodyLeft());  // neither list runs
}

TEST_F(DialogBoxTest, TitleBackgroundHidesOnlyThePlateOfItsPosition) {
  dialog->setShowTitleBackground(false);
  EXPECT_FALSE(dialog->strip()->visible());
  // The plate in use is hidden, while the one for the other position keeps its own flag and is
  // merely left off the list later.
  EXPECT_FALSE(dialog->header()->visible());
  EXPECT_TRUE(dialog->headerCenter()->visible());
  dialog->setTitlePos("center");
  EXPECT_FALSE(dialog->headerCenter()->parent());  // not placed while off
  dialog->setShowTitleBackground(true);
  // The new text runs a layout, so the plate must be in place after it.
  dialog->setText("标题");
  EXPECT_EQ(dialog->headerCenter()->parent().get(), dialog.get());
  // The background came back while the title was centred, which touches only the centre plate.
  EXPECT_FALSE(dialog->header()->visible());  // keeps what it had
}

TEST_F(DialogBoxTest, CloseTapBubblesToTheWindowAndShowCloseFollowsTheSymbol) {
  auto stagePtr = std::make_shared<platform::Stage>(loop, 800, 480);
  auto& stage = *stagePtr;
  stage.addChild(window);
  std::vector<std::string> heard;
  dialog->addEventListener("close", [&](platform::Event& e) {
    EXPECT_EQ(e.target(), dialog.get());
    heard.push_back("dialog");
  });
  window->addEventListener("close", [&](platform::Event& e) {
    EXPECT_TRUE(e.bubbles());
    heard.push_back("window");
  });
  // Aims at the close symbol, whose left edge is at 354.5 in the dialog; if the layout moves the
  // symbol, this point has to move too.
  stage.input().pointerDown(375, 20);
  stage.input().pointerUp(375, 20);
  EXPECT_EQ(heard, (std::vector<std::string>{"dialog", "window"}));

  // A window may move the close symbol onto its own content.
  auto close = dialog->closeSymbol();
  // Adding the symbol to the window takes it out of the dialog's children. The dialog still holds
  // it, so showing, hiding and placing must go on working: 300 − 45.5 = 254.5.
  window->addChild(close);
  dialog->setShowClose(false);
  EXPECT_FALSE(close->visible());
  dialog->setSize(300, 200);
  EXPECT_EQ(close->x(), 300 - 45.5);
}

TEST_F(DialogBoxTest, SkinChangeRebuildsTheBodiesAtTheSameSize) {
  // The window's buttons would ask the window skin for pictures it does not hold.
  window->removeChild(window->getChildByName("_ok"));
  window->removeChild(window->getChildByName("_cancel"));
  // Held so that the old body stays alive and a new one cannot have the same address.
  auto oldBody = dialog->bodyLeft();
  const double stripTx = stripOffset();
  ui::SkinManager::setSkin(ui::WindowSkin::skinClass());
  EXPECT_NE(dialog->bodyLeft(), oldBody);
  EXPECT_FALSE(oldBody->parent());
  // The new body must go back to the bottom, or it would cover the title and the close symbol.
  EXPECT_EQ(dialog->getChildAt(0), dialog->bodyLeft());
  EXPECT_EQ(dialog->bodyLeft()->width(), 400);
  EXPECT_EQ(dialog->bodyCenter()->height(), 300);
  EXPECT_EQ(stripOffset(), stripTx);
}

}  // namespace
