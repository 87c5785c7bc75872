/*
 * Tests the duel window by itself: line-ups and waves are handed in directly, pointer input is
 * played on the stage, and callbacks collect what the window raises. A drag raises a change and
 * leaves the slots as they are; they follow the next line-up handed in. Tips are looked up in the
 * Tip singleton by the icon they belong to.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "formation/dantiao/DanTiao.h"
#include "formation/dantiao/MonsterIcon.h"
#include "formation/dantiao/WarGrid.h"
#include "platform/display/BitmapData.h"
#include "shell/tip/Tip.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace formation::dantiao {
namespace {

using Change = std::tuple<std::string, int, std::string, int, int>;

// The stand-in duel movie loaded through the view root, a window on the stage and four
// cached pictures.
class DanTiaoWindowTest : public shell::testing::WindowFixture {
 protected:
  DanTiaoWindowTest() {
    packMovie("chongwudantiao");
    for (const char* url : {"a.png", "b.png", "c.png", "d.png"})
      ui::Image::cache()[url] = std::make_shared<platform::BitmapData>(4, 4);
    // The movie has to be loaded before a DanTiao is built, since the window takes its parts from
    // it.
    EXPECT_TRUE(loadResources({"DanTiao"}));
    window = std::make_shared<DanTiao>();
    window->setTip(&shell::Tip::getInstance());
    window->setOnChangePosition([this](const std::string& fromId, int from,
                                       const std::string& toId, int to, int kind) {
      changes.emplace_back(fromId, from, toId, to, kind);
    });
    stage->addChild(window->content());
  }
  ~DanTiaoWindowTest() override { window->clear(); }

  // Pets with pictures a, b, c, d in slots 0 to 3, slots 4 and 5 open and empty, 6 to 9 shut.
  static DanTiaoData::LineUp lineUp(const char* third = "c.png") {
    DanTiaoData::LineUp list;
    const char* pictures[] = {"a.png", "b.png", third, "d.png"};
    for (int i = 0; i < DanTiaoData::PET_SIZE; ++i) {
      list[i].open = i < 6;
      if (i < 4) list[i].pet = DanTiaoData::PetRef{"guid" + std::to_string(i), pictures[i]};
    }
    return list;
  }
  platform::Point centre(int slot) const {
    const auto& icon = window->petGridList()[slot].mc->content();
    const auto bounds = icon->getBounds(stage.get());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  // Presses on slot `from`, moves over it (unless not moved), releases over slot `to`.
  void drag(int from, int to, bool moved = true) {
    const auto start = centre(from);
    stage->input().pointerDown(start.x, start.y);
    if (!moved) {
      stage->input().pointerUp(start.x, start.y);
      return;
    }
    // One pixel is enough to begin a drag. A press and release without any move must count as no
    // drag, which the moved flag lets a test try.
    stage->input().pointerMove(start.x + 1, start.y + 1);
    const auto end = centre(to);
    stage->input().pointerMove(end.x, end.y);
    stage->input().pointerUp(end.x, end.y);
  }
  static std::string labelText(const WarGrid& panel, const char* name) {
    const auto label = std::dynamic_pointer_cast<ui::Label>(panel.getChild(name));
    return label && label->visible() ? label->text() : "(hidden)";
  }
  static bool hasTip(const platform::DisplayObjectPtr& target) {
    return shell::Tip::getInstance().targets().contains(target);
  }

  std::shared_ptr<DanTiao> window;
  std::vector<Change> changes;
};

TEST_F(DanTiaoWindowTest, AWavePanelShowsItsMonstersRewardsAndPassMark) {
  WaveList wave;
  wave.combatpower = 1234;
  wave.gold = 15;
  wave.pass = true;
  for (const char* url : {"a.png", "b.png", "c.png"}) wave.monsters.push_back({url, "狼Lv.3"});
  WaveList second;
  second.money = 100;
  second.tulingzhu = 2;
  window->updateMonsterGroup(0, true, wave, second, false, false);

  const WarGrid& first = window->current();
  EXPECT_EQ(labelText(first, "_allStrength"), "1234");
  // Rewards of zero are skipped and the others close up from _award0: gold alone takes _award0,
  // while money and tulingzhu take _award0 and _award1.
  EXPECT_EQ(labelText(first, "_award0"), "15元宝");
  EXPECT_EQ(labelText(first, "_award1"), "(hidden)");
  EXPECT_EQ(labelText(first, "_award2"), "(hidden)");
  EXPECT_EQ(labelText(window->next(), "_award0"), "100银币");
  EXPECT_EQ(labelText(window->next(), "_award1"), "2土灵珠");
  EXPECT_EQ(labelText(window->next(), "_award2"), "(hidden)");
  // Three monsters fill icons 0 to 2, each with a picture and a tip; the remaining icons are
  // locked and have neither.
  for (int i = 0; i < WarGrid::SIZE; ++i) {
    const MonsterIcon& icon = *first.list()[i];
    EXPECT_EQ(icon.lock(), i >= 3) << i;
    EXPECT_EQ(icon.img() != nullptr, i < 3) << i;
    EXPECT_EQ(hasTip(icon.content()), i < 3) << i;
  }

  std::vector<int> wars;
  window->setOnWar([&wars](int panel) { wars.push_back(panel); });
  const auto start = std::dynamic_pointer_cast<ui::Button>(first.getChild("_start"));
  ASSERT_TRUE(start);
  EXPECT_EQ(start->text(), "胜利！");
  EXPECT_FALSE(start->mouseEnabled());
  EXPECT_FALSE(start->filters().empty());

  wave.pass = false;
  // Cutting the list to one monster checks that a reused icon loses what it had: icon 1 must give
  // up its tip. The button found earlier is still the panel's, so start shows the new state.
  wave.monsters.resize(1);
  window->updateMonsterGroup(0, true, wave, second, false, false);
  EXPECT_EQ(start->text(), "挑战");
  EXPECT_TRUE(start->mouseEnabled());
  EXPECT_TRUE(start->filters().empty());
  EXPECT_FALSE(hasTip(first.list()[1]->content()));
  tap(start);
  tap(window->next().getChild("_start"));
  EXPECT_EQ(wars, (std::vector<int>{0, 1}));
}

TEST_F(DanTiaoWindowTest, AStripDragRaisesOnlyForAnotherShownSlotBeforeTheFirstGap) {
  struct Case {
    int from, to;
    bool moved;
    std::vector<Change> raised;
  };
  const Case cases[] = {
      {1, 3, true, {{"guid1", 1, "guid3", 3, 0}}},
      {3, 0, true, {{"guid3", 3, "guid0", 0, 0}}},
      {1, 4, true, {}},  // an open empty slot ends the search
      {1, 7, true, {}},  // a shut slot as well
      {1, 1, true, {}},  // back on itself
      {1, 3, false, {}},  // pressed and released without a move
      {4, 1, true, {}},  // an empty slot starts no drag
      {7, 1, true, {}},  // nor a shut one
  };
  // One update serves all cases, since the window only reports a drag and waits for a new line-up.
  // That is why the second case still finds guid3 on slot 3 after the first asked for 1 and 3 to
  // change places.
  window->updatePetGroup(lineUp(), 900);
  for (const Case& c : cases) {
    changes.clear();
    drag(c.from, c.to, c.moved);
    EXPECT_EQ(changes, c.raised) << c.from << " → " << c.to;
    // A drag icon left behind would make 15 children.
    EXPECT_EQ(window->Instance()->numChildren(), 14u) << "the drag icon is off the window";
  }
  const auto strength = std::dynamic_pointer_cast<ui::Label>(window->getChild("_petAllStrength"));
  EXPECT_EQ(strength->text(), "900");
}

TEST_F(DanTiaoWindowTest, TwoPetsWithTheSamePictureCanChangePlaces) {
  // Slots 1 and 2 both show b.png here, so the target has to be found by its slot and not by its
  // picture.
  window->updatePetGroup(lineUp("b.png"), 0);
  drag(1, 2);
  EXPECT_EQ(changes, (std::vector<Change>{{"guid1", 1, "guid2", 2, 0}}));
}

TEST_F(DanTiaoWindowTest, AnOpenedSlotShowsEmptyUntilTheNextLineUp) {
  window->updatePetGroup(lineUp(), 0);
  // -1 and 10 lie just outside the slots 0 to 9 and must change nothing.
  for (int ignored : {-1, 10}) window->setOpenGridIndex(ignored);
  window->setOpenGridIndex(6);
  window->setOpenGridIndex(2);
  const auto& slots = window->petGridList();
  EXPECT_FALSE(slots[6].mc->lock());
  EXPECT_FALSE(slots[2].mc->img());
  EXPECT_EQ(slots[2].id, "guid2") << "the id stays";
  EXPECT_TRUE(slots[9].mc->lock());
  // The line-up opens slots 0 to 5, so the one opened by hand is shut again and the picture on
  // slot 2 returns.
  window->updatePetGroup(lineUp(), 0);
  EXPECT_TRUE(slots[6].mc->lock());
  EXPECT_EQ(slots[6].id, core::DataUtils::GUID_INVALID);
  EXPECT_TRUE(slots[2].mc->img());
}

TEST_F(DanTiaoWindowTest, RepositionCentresTheWindowWithinTheMaxSizes) {
  const auto root = window->content();
  // The area offered is larger than 800 by 480, so those maximum sizes are used for centring; 600
  // by 400 is below them and is used itself.
  window->reposition(0, 0, 1280, 720, {});
  EXPECT_EQ(root->x(), static_cast<int>((800 - root->width()) / 2));
  EXPECT_EQ(root->y(), static_cast<int>((480 - root->height()) / 2));
  window->reposition(0, 0, 600, 400, {});
  EXPECT_EQ(root->x(), static_cast<int>((600 - root->width()) / 2));
}

TEST_F(DanTiaoWindowTest, TheFrameCloseRaisesOnClose) {
  int closes = 0;
  window->setOnClose([&closes] { ++closes; });
  window->getChild("_win")->dispatchEvent(platform::Event(platform::Event::CLOSE, true));
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace formation::dantiao
