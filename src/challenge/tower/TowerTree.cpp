/*
 * Stacks the sections into one picture and moves the climb through it. The constructor lists the
 * figures and boxes by layer, and the other methods work through these lists; setCurrentLayer
 * empties passed layers, loads the sections ahead and hands the tap to the next layer, while
 * moveTo adds the scrolling. playerSign and the tip service are read while a layer is being set,
 * so they belong in place before that.
 */
#include "challenge/tower/TowerTree.h"

#include <algorithm>

#include "challenge/tower/TowerSection.h"
#include "challenge/tower/TowerType.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"

namespace challenge::tower {

namespace {

// Stacking: the bottom's top edge, the gap to the first middle section, the overlap of
// consecutive middle sections and the gap to the top.
constexpr double BOTTOM_Y = -175;
constexpr double VSPACE_BOTTOM = 20;
constexpr double VSPACE = 32;
constexpr double VSPACE_TOP = 66;
constexpr int GROUP = 5;

int groupOf(int layer) { return (layer - 1) / GROUP; }

}  // namespace

TowerTree::TowerTree(platform::Loop& loop)
    : m_loop(loop),
      m_root(std::make_shared<platform::Sprite>()),
      m_bottom(std::make_unique<TowerBottom>()),
      m_top(std::make_unique<TowerTop>()) {
  m_bottom->setY(BOTTOM_Y);
  // The first middle section lies at -195 and the next ones 130 higher each (162 less the overlap
  // of 32), which puts the 49th at -6435 and the top at -6501. Two and a half sections make the
  // 325 of GROUP_STEP.
  double y = BOTTOM_Y - VSPACE_BOTTOM;
  for (int k = 1; k <= MIDDLES; ++k) {
    auto middle = std::make_unique<TowerMiddle>();
    middle->layerIndex(k);
    middle->setY(y);
    y -= middle->sectionHeight() - VSPACE;
    m_middles.push_back(std::move(middle));
  }
  m_top->setY(m_middles.back()->y() - VSPACE_TOP);

  const auto add = [this](const TowerSection& section) {
    for (std::size_t i = 0; i < section.size(); ++i) {
      allNodeList.push_back(section.figure(i));
      allBoxList.push_back(section.box(i));
    }
  };
  // Adding bottom, middles and top in this order puts layer L at position L - 1, which the lookups
  // in figure and box count on.
  add(*m_bottom);
  for (const auto& middle : m_middles) add(*middle);
  add(*m_top);
  for (int layer = 1; layer <= LAYERS; ++layer) {
    m_figureListeners.listen(*figure(layer), platform::MouseEvent::CLICK,
                             [this, layer](platform::Event&) { onFigureTap(layer); });
  }
  attach(*m_bottom);
  attach(*m_top);
}

TowerTree::~TowerTree() = default;

const std::shared_ptr<ui::Image>& TowerTree::figure(int layer) const {
  return allNodeList[static_cast<std::size_t>(layer - 1)];
}

const platform::MovieClipPtr& TowerTree::box(int layer) const {
  return allBoxList[static_cast<std::size_t>(layer - 1)];
}

bool TowerTree::attached(const TowerSection& section) const {
  return section.content()->parent() == m_root;
}

void TowerTree::attach(TowerSection& section) {
  if (!attached(section)) m_root->addChild(section.content());
}

void TowerTree::detach(TowerSection& section) {
  if (attached(section)) m_root->removeChild(section.content());
}

// This is final for the layer: nothing here adds the figure back to its section, so later
// refreshes load no monster for it.
void TowerTree::clearAvatar(int layer) { TowerSection::remove(*figure(layer)); }

void TowerTree::giveTip(int layer) {
  if (_tip != nullptr) _tip->addTarget(box(layer), TowerType::getTowerFallItemTip(layer));
}

void TowerTree::dropTip(int layer) {
  if (_tip != nullptr) _tip->removeTarget(box(layer));
}

void TowerTree::pass(int layer) {
  clearAvatar(layer);
  box(layer)->gotoAndStop(TowerSection::BOX_PASSED);
  dropTip(layer);
}

void TowerTree::loadMiddles(int from, int to, int c) {
  for (int k = from; k <= to; ++k) {
    TowerMiddle& middle = *m_middles[static_cast<std::size_t>(k - 1)];
    attach(middle);
    middle.refresh();
    for (const int layer : {2 * k, 2 * k + 1}) {
      if (layer >= c - 1) giveTip(layer);
    }
  }
}

void TowerTree::setCurrentLayer(int c) {
  if (c == _currentLayer) return;
  if (c > LAYERS) {
    // All passed: nothing is left to fight.
    _currentLayer = LAYERS;
    figure(LAYERS)->setMouseEnabled(false);
    figure(LAYERS)->setButtonMode(false);
    m_top->playerSign(playerSign);
    m_top->box(0)->gotoAndStop(TowerSection::BOX_PASSED);
    dropTip(LAYERS);
    pass(LAYERS - 1);
    return;
  }
  _currentLayer = c;
  const int m = groupOf(c);
  if (m_first) {
    m_first = false;
    int s = 1;
    if (m == 0) {
      m_bottom->refresh();
      giveTip(1);
    } else {
      pass(1);
      // For layer 12, m is 2 and s is 4, the section of layers 8 and 9, so sections 4 to 8 are
      // loaded.
      s = (GROUP * m - 1) / 2;
    }
    // Passing comes before the loading, which then skips the removed figures. Layer c - 1 is left
    // out because its figure will carry the player's sign.
    for (int layer = 1; layer <= c - 2; ++layer) pass(layer);
    loadMiddles(s, std::min(s + 4, MIDDLES), c);
  }
  if (c == GROUP + 1) {  // the second group starts without the base
    detach(*m_bottom);
    pass(1);
  }
  // Group 15 starts at layer 76, where the range below first reaches section 49 (3 * 15 + 5 = 50,
  // capped), so the top joins at that point.
  if (m >= 15) {
    attach(*m_top);
    m_top->refresh();
    giveTip(LAYERS);
  }
  // The range starts at the section that holds c - 1: for layer 12 that is section 5 with layers
  // 10 and 11, and it ends at section 11.
  loadMiddles(m == 0 ? 1 : (c - 1) / 2, std::min(3 * m + 5, MIDDLES), c);

  const auto takesTap = [this](int layer, bool on) {
    ui::Image& node = *figure(layer);
    node.setMouseEnabled(on);
    node.setButtonMode(on);
  };
  if (c == 1) {
    takesTap(1, true);
    return;
  }
  takesTap(c - 1, false);
  TowerSection::show(*figure(c - 1), playerSign);
  box(c - 1)->gotoAndStop(TowerSection::BOX_PASSED);
  takesTap(c, true);
  giveTip(c);
  if (c > 2) {
    for (int layer = std::max(1, c - 6); layer <= c - 2; ++layer) clearAvatar(layer);
    dropTip(c - 2);
    box(c - 2)->gotoAndStop(TowerSection::BOX_PASSED);
  }
}

void TowerTree::moveTo(int value, bool withEffect, bool initialized) {
  if (!withEffect) {
    setCurrentLayer(value);
    // Both steps add to the present position, so the jump to a layer's group expects a tree still
    // at its start: layer 12 is in group 2 and moves it by 650.
    moveDown(initialized ? GROUP_STEP : GROUP_STEP * groupOf(value));
    return;
  }
  const double from = m_root->y();
  m_glide = std::make_unique<platform::Tween>(
      m_loop, [this](double y) { m_root->setY(y); }, platform::easing::none, from, from + GROUP_STEP,
      GLIDE_MS, platform::Tween::Unit::Milliseconds);
  m_glide->addEventListener(platform::Tween::MOTION_FINISH,
                            [this, value](platform::Event&) { setCurrentLayer(value); });
}

void TowerTree::moveDown(double by) { m_root->setY(m_root->y() + by); }

void TowerTree::onFigureTap(int layer) {
  // Once all layers are passed, _currentLayer stays at 100 while that figure is disabled, hence
  // the second test.
  if (layer != _currentLayer || !figure(layer)->mouseEnabled()) return;
  if (onFightMonster) onFightMonster();
}

void TowerTree::destroy() {
  // The glide stops first, since its end would set a layer and look up figures in the lists
  // emptied below.
  if (m_glide) m_glide->stop();
  m_figureListeners.clear();
  for (int layer = 1; layer <= static_cast<int>(allNodeList.size()); ++layer) {
    clearAvatar(layer);
    dropTip(layer);
    box(layer)->gotoAndStop(TowerSection::BOX_PASSED);
  }
  allNodeList.clear();
  allBoxList.clear();
}

}  // namespace challenge::tower
