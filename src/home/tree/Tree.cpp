/*
 * Draws the gold tree and turns clicks on it into gain or watering callbacks. A record enters
 * through update, which stores it and passes its status to setStatus; that method first resets the
 * widget to a neutral look and then builds the state to show. The stored status also decides what
 * onClick and onHover do, so look and reactions stay in step. While the tree flowers, a timer
 * calls tick to rewrite the countdown text.
 */
#include "home/tree/Tree.h"

#include <array>

#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "home/Farm.h"
#include "home/tree/TreeData.h"
#include "home/tree/TreeLang.h"
#include "home/tree/TreeType.h"
#include "platform/core/Timer.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/effects/TextTip.h"
#include "shell/tip/ITip.h"
#include "ui/CustomMouseCursor.h"
#include "ui/SymbolParts.h"

namespace home {

namespace {

// The look of a tree without data: a dull, darker grey.
constexpr platform::ColorMatrixFilter::Values kDimmed = {
    0.48, 0.46, 0.06, 0, -30, 0.23, 0.71, 0.06, 0, -30, 0.23, 0.46, 0.31, 0, -30, 0, 0, 0, 1, 0};
constexpr double kTextTipX = 50;
constexpr double kTextTipY = -100;
constexpr double kTextRise = 100;

platform::Stage* stage() { return core::View::getInstance().stage(); }

}  // namespace

Tree::Tree() { setSpriteInstance("McTree", ASSET); }

// The listeners capture this object's raw pointer, so they are dropped before its members go.
Tree::~Tree() { m_listeners.clear(); }

void Tree::configBaseUI() {
  m_icon = ui::requirePart(*this, "_Icon");
  if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(m_icon)) {
    clip->setButtonMode(true);
  }
  m_bar = ui::requirePart<platform::MovieClip>(*this, "_McProBar");
  m_bar->gotoAndStop(1);
  m_info = ui::requirePart<platform::TextField>(*this, "_TxtInfo");
  // Keeps the text field from taking mouse events meant for the tree.
  m_info->setMouseEnabled(false);
  m_listeners.listen(*m_icon, platform::MouseEvent::CLICK, [this](platform::Event&) { onClick(); });
  m_listeners.listen(*m_icon, platform::MouseEvent::ROLL_OVER,
                     [this](platform::Event&) { onHover(true); });
  m_listeners.listen(*m_icon, platform::MouseEvent::ROLL_OUT,
                     [this](platform::Event&) { onHover(false); });
  // Comes last because setStatus already uses the bar and the info text fetched above.
  setStatus(TreeData::TREE_STATUS_CNA_NOT_USE);
}

void Tree::update(const TreeInfoPtr& tree) {
  if (!tree) return;
  // Stored before setStatus runs, because mine() and the bar's tip read the new record.
  m_tree = tree;
  setStatus(tree->statue);
  m_bar->gotoAndStop(tree->wateringNum + 1);
}

// Undoes whatever the previous status left behind (bar, timer, text, filters, mouse switches) and
// then applies the new one. A status without a case, such as an unknown number, ends in the
// neutral look with an empty text.
void Tree::setStatus(int status) {
  m_status = status;
  m_bar->setVisible(false);
  if (m_timer) m_timer->stop();
  m_info->setText("");
  if (m_tip != nullptr) {
    // Without a callback the count is taken as 0. On a tree that is not the player's own, 19
    // waterings still give the CanWater text and 20 give CanNotWater.
    const std::int64_t watered = m_waterNum ? m_waterNum() : 0;
    m_tip->addTarget(
        m_icon, !mine() ? (watered < WATER_LIMIT ? TreeLang::CanWater() : TreeLang::CanNotWater())
                        : core::Lang::sprintf(TreeLang::Tip0(), std::to_string(TreeType::OutPut),
                                              TreeData::GainGold));
  }
  _spriteInstance->setFilters({});
  _spriteInstance->setMouseEnabled(true);
  _spriteInstance->setMouseChildren(true);
  // Reads for example "3/10" after the label; without a record it is "0/10".
  const std::string barTip = TreeLang::WaterCount() +
                             std::to_string(m_tree ? m_tree->wateringNum : 0) + "/" +
                             std::to_string(m_tree ? m_tree->flowerWateringNum : 10);
  switch (status) {
    case TreeData::TREE_STATUS_CNA_NOT_USE:
      _spriteInstance->setFilters({std::make_shared<platform::ColorMatrixFilter>(kDimmed)});
      _spriteInstance->setMouseEnabled(false);
      _spriteInstance->setMouseChildren(false);
      break;
    case TreeData::TREE_STATUS_CAN_WATERING:
      m_bar->setVisible(true);
      m_info->setText(TreeLang::CanWater0());
      if (m_tip != nullptr) m_tip->addTarget(m_bar, barTip);
      break;
    case TreeData::TREE_STATUS_HAD_WATERING:
      m_bar->setVisible(true);
      m_info->setText(mine() ? TreeLang::HadWater() : TreeLang::HadWaterOther());
      if (m_tip != nullptr) m_tip->addTarget(m_bar, barTip);
      break;
    case TreeData::TREE_STATUS_FLOWERING:
      // The timer and its listener are made once and reused, so a later flowering status adds no
      // second listener. The first tick fills in the text at once instead of a second later.
      if (!m_timer) {
        m_timer = std::make_unique<platform::Timer>(stage()->loop(), COUNT_DOWN_MS);
        m_listeners.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { tick(); });
        tick();
      }
      // Restarts the countdown for the new record, since the timer was stopped at the top of this
      // method.
      m_timer->reset();
      m_timer->start();
      break;
    case TreeData::TREE_STATUS_MATRUE:
      if (mine()) {
        // Takes back the icon tip added above: the player's own ripe tree shows the harvest text
        // and cursor instead.
        if (m_tip != nullptr) m_tip->removeTarget(m_icon);
        m_info->setText(core::Lang::sprintf(TreeLang::CanGain(), TreeType::OutPut));
      } else {
        m_info->setText(TreeLang::HasMatured());
      }
      break;
    default:
      break;
  }
}

// Asks the record for the remaining time instead of counting down itself, so a late or skipped
// tick does not make the text drift. At 0 it stops the timer.
void Tree::tick() {
  const int left = m_tree ? m_tree->matureTime() : 0;
  m_info->setText(core::Lang::sprintf(
      TreeLang::HasFlower(), core::TimeFormat::timeFormat1(static_cast<std::uint32_t>(left))));
  if (left == 0 && m_timer) m_timer->stop();
}

// Harvesting needs an own ripe tree, while watering works on any tree in the watering status.
// Clicks in the other states do nothing.
void Tree::onClick() {
  if (m_status == TreeData::TREE_STATUS_MATRUE && mine()) {
    if (const Callback gain = m_onGain) gain();
    // The harvest cursor is removed right away, without waiting for the pointer to leave the tree.
    ui::CustomMouseCursor::hideMouseCursor(CURSOR_KIND);
  } else if (m_status == TreeData::TREE_STATUS_CAN_WATERING) {
    if (const Callback water = m_onWatering) water();
  }
}

void Tree::onHover(bool over) {
  if (!over) {
    // Hides without looking at the status, which may have changed while the pointer was over the
    // tree.
    ui::CustomMouseCursor::hideMouseCursor(CURSOR_KIND);
    return;
  }
  if (m_status != TreeData::TREE_STATUS_MATRUE || !mine()) return;
  // Looked up on first need and kept; after a null result the next hover tries again.
  if (!m_cursor) m_cursor = core::View::getInstance().getAssetsObject(Farm::ASSET, "ZhengShou");
  if (m_cursor) ui::CustomMouseCursor::showMouseCursor(CURSOR_KIND, m_cursor);
}

void Tree::showTextTip(const std::string& text) {
  m_lastTextTip = text;
  // The text tip is created and attached once; later calls reuse it with a new text.
  if (!m_textTip) {
    m_textTip = std::make_shared<shell::TextTip>(stage()->loop());
    m_textTip->setX(kTextTipX);
    m_textTip->setY(kTextTipY);
    _spriteInstance->addChild(m_textTip);
  }
  m_textTip->show(text, m_icon->x(), m_icon->y() + kTextRise);
}

int Tree::barFrame() const { return m_bar->currentFrame(); }

bool Tree::barVisible() const { return m_bar->visible(); }

std::string Tree::infoText() const { return m_info->text(); }

// Any filter counts as dimmed; setStatus sets one just for the unusable status.
bool Tree::dimmed() const { return !_spriteInstance->filters().empty(); }

bool Tree::counting() const { return m_timer && m_timer->running(); }

}  // namespace home
