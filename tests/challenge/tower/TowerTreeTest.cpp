/*
 * Drives a tower of 100 layers through its two ways of changing layer and checks what is drawn,
 * tipped, attached and scrolled afterwards. moveTo places the content for a layer and may glide
 * there, while setCurrentLayer changes the layer and leaves the scroll position alone. The fixture
 * turns each layer into a short text or a frame number, so a test compares whole states. Time
 * passes through the fixture's loop, which lets a test look at the middle of a glide.
 */
#include <string>

#include <gtest/gtest.h>

#include "RecordingTip.h"
#include "TowerFixture.h"
#include "challenge/tower/TowerSection.h"
#include "challenge/tower/TowerTree.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"

namespace challenge::tower {
namespace {

class TowerTreeTest : public testing::TowerFixture {
 protected:
  TowerTreeTest() : tree(loop) {
    tree.setTip(&tip);
    tree.playerSign = "Me";
    tree.onFightMonster = [this] { ++fights; };
  }

  // What a layer's figure shows: "-" removed, "" empty, "me", or its monster "G<layer>";
  // "*" marks the one that takes a tap.
  std::string figure(int layer) const {
    // Layers count from 1 and the list from 0, so layer 100 is read at index 99.
    const auto& node = tree.allNodeList[static_cast<std::size_t>(layer - 1)];
    std::string shown = "-";
    if (node->parent()) {
      shown = "";
      if (node->url == TowerSection::figureUrl("Me")) shown = "me";
      for (int n = 1; n <= 100; ++n) {
        if (node->url == TowerSection::figureUrl("G" + std::to_string(n))) shown = "G" + std::to_string(n);
      }
    }
    // The star is added whatever the figure shows, so an expected "-" also proves that a removed
    // figure takes no taps.
    return shown + (node->mouseEnabled() ? "*" : "");
  }
  int frame(int layer) const { return tree.allBoxList[static_cast<std::size_t>(layer - 1)]->currentFrame(); }
  bool tipped(int layer) const {
    // The recorder answers "(none)" for a box without a tip, so any other text counts as tipped.
    return tip.of(tree.allBoxList[static_cast<std::size_t>(layer - 1)]) != "(none)";
  }
  std::string attachedMiddles() const {
    std::string list;
    for (int k = 1; k <= TowerTree::MIDDLES; ++k) {
      // Each number is followed by a space, so expected lists end with one too. The bottom and top
      // sections are not listed here.
      if (tree.attached(tree.middle(k))) list += std::to_string(k) + " ";
    }
    return list;
  }

  // Declared before the tree, which holds a pointer to it: members are destroyed in reverse order,
  // so the tip outlives the tree.
  role::testing::RecordingTip tip;
  TowerTree tree;
  int fights = 0;
};

TEST_F(TowerTreeTest, ANewTreeAtLayerOneShowsTheFirstElevenLayersWithoutMoving) {
  const double y = tree.content()->y();
  tree.moveTo(1);
  EXPECT_EQ(figure(1), "G1*");
  EXPECT_EQ(figure(2), "G2");
  EXPECT_EQ(figure(11), "G11");
  EXPECT_EQ(attachedMiddles(), "1 2 3 4 5 ");
  EXPECT_TRUE(tipped(1));
  EXPECT_TRUE(tipped(11));
  EXPECT_FALSE(tipped(12)) << "only attached sections carry tips";
  EXPECT_EQ(tree.content()->y(), y);
  EXPECT_EQ(frame(5), TowerSection::BOX_FIVE);
  EXPECT_EQ(frame(6), 1);
  EXPECT_EQ(frame(100), 1) << "the top's box keeps its first frame";
  // Middle sections stand 130 apart going up from -195, so the 49th is at -195 - 6240 = -6435, and
  // the top stands 66 above that.
  EXPECT_EQ(tree.middle(49).content()->y(), -195 - 130 * 48);
  EXPECT_EQ(tree.top().content()->y(), -6501);

  // List index 1 is layer 2 and index 0 is layer 1, so the first click must be ignored and the
  // second must count.
  tree.allNodeList[1]->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(fights, 0) << "only the current layer's figure fights";
  tree.allNodeList[0]->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(fights, 1);
}

TEST_F(TowerTreeTest, ANewTreeAtLayerSevenEmptiesTheLayersBelowAndStandsOneGroupLower) {
  const double y = tree.content()->y();
  tree.moveTo(7);
  for (int layer = 1; layer <= 5; ++layer) {
    EXPECT_EQ(figure(layer), "-") << layer;
    EXPECT_EQ(frame(layer), TowerSection::BOX_PASSED) << layer;
    EXPECT_FALSE(tipped(layer)) << layer;
  }
  EXPECT_EQ(figure(6), "me");
  EXPECT_EQ(frame(6), TowerSection::BOX_PASSED);
  EXPECT_EQ(figure(7), "G7*");
  EXPECT_EQ(attachedMiddles(), "2 3 4 5 6 7 8 ");
  // Five layers make a group, so layer 7 stands (7 - 1) / 5 = 1 whole step from the start.
  EXPECT_EQ(tree.content()->y(), y + TowerTree::GROUP_STEP);
}

TEST_F(TowerTreeTest, AGroupStartGlidesForOneSecondBeforeTheLayerMoves) {
  tree.moveTo(1);
  // These steps stay within the first group and do not scroll, so the position read below is still
  // the starting one.
  for (int layer = 2; layer <= 5; ++layer) tree.setCurrentLayer(layer);
  EXPECT_EQ(figure(5), "G5*");
  const double y = tree.content()->y();
  tree.moveTo(6, true, true);
  // Halfway through the second, the position must lie strictly between both ends; the test does
  // not fix the curve of the movement.
  loop.advance(500);
  EXPECT_GT(tree.content()->y(), y);
  EXPECT_LT(tree.content()->y(), y + TowerTree::GROUP_STEP);
  EXPECT_EQ(figure(5), "G5*") << "the layer waits for the glide";
  EXPECT_TRUE(tree.attached(tree.bottom()));
  // 500 + 600 = 1100 ms is past the end of the glide, so the position is now exact. The layer
  // changes and the bottom section goes only at this point.
  loop.advance(600);
  EXPECT_EQ(tree.content()->y(), y + TowerTree::GROUP_STEP);
  EXPECT_EQ(figure(6), "G6*");
  EXPECT_EQ(figure(5), "me");
  EXPECT_FALSE(tree.attached(tree.bottom()));
}

TEST_F(TowerTreeTest, TheTopComesInFromLayer76AndTheLastPassPutsThePlayerOnIt) {
  tree.moveTo(75);
  // An empty text, not "-", means that the top's figure is in place but has no picture yet.
  EXPECT_EQ(figure(100), "");
  tree.setCurrentLayer(76);
  EXPECT_EQ(figure(100), "G100");
  EXPECT_TRUE(tree.attached(tree.middle(49)));
  EXPECT_EQ(figure(98), "G98");
  for (int layer = 77; layer <= 100; ++layer) tree.setCurrentLayer(layer);
  EXPECT_EQ(figure(100), "G100*");
  EXPECT_EQ(figure(99), "me");
  // 101 is one past the last layer and stands for a tower passed completely.
  tree.setCurrentLayer(101);
  EXPECT_EQ(figure(100), "me") << "nothing is left to fight";
  EXPECT_EQ(frame(100), TowerSection::BOX_PASSED);
  EXPECT_FALSE(tipped(100));
  EXPECT_EQ(figure(99), "-");
  const double y = tree.content()->y();
  tree.setCurrentLayer(100);
  tree.setCurrentLayer(100);
  EXPECT_EQ(tree.content()->y(), y) << "setting the layer never scrolls";
}

TEST_F(TowerTreeTest, ANewTreeGivenALayerPastTheTopShowsOnlyThePlayer) {
  const double y = tree.content()->y();
  tree.moveTo(101);
  EXPECT_EQ(figure(100), "me");
  EXPECT_EQ(attachedMiddles(), "");
  // (101 - 1) / 5 = 20 whole groups.
  EXPECT_EQ(tree.content()->y(), y + 20 * TowerTree::GROUP_STEP);
  // Destroying the tree must also take its tips back, or the tip would keep targets whose boxes
  // are gone.
  tree.destroy();
  EXPECT_TRUE(tree.allNodeList.empty());
  EXPECT_TRUE(tip.targets.empty());
}

}  // namespace
}  // namespace challenge::tower
