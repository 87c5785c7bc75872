/*
 * Shows a scrolling list of reward rows in a titled window. configBaseUI sets up the canvas and
 * its scroll bar, and source() then replaces the whole list, reusing Record rows from earlier
 * calls.
 */
#include "challenge/tower/TowerRecord.h"

#include "platform/display/Sprite.h"
#include "ui/ScrollBar.h"

namespace challenge::tower {

namespace {

constexpr double ROW_HEIGHT = 30;
constexpr double CANVAS_X = 10;
constexpr double CANVAS_Y = 40;

}  // namespace

TowerRecord::TowerRecord() { setSpriteInstance("TowerRecord", Record::ASSET); }
TowerRecord::~TowerRecord() = default;

void TowerRecord::configBaseUI() {
  TitleWindow::configBaseUI();
  m_canvas = std::make_shared<platform::Sprite>();
  m_canvas->setMouseEnabled(false);
  m_canvas->setMouseChildren(false);
  m_canvas->setX(CANVAS_X);
  m_canvas->setY(CANVAS_Y);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(SHOW_WIDTH);
  m_scroll->setShowHeight(SHOW_HEIGHT);
  _spriteInstance->addChild(m_canvas);
  m_scroll->setTarget(m_canvas);
}

void TowerRecord::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The parent is null when the window is not on display, so there is then nothing to remove it
  // from.
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

void TowerRecord::source(const std::vector<RewardEntry>& list) {
  while (m_canvas->numChildren() > 0) m_canvas->removeChildAt(0);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Rows are made only when the list outgrows the earlier ones. After five entries, a list of
    // three leaves two rows stored but off the canvas.
    if (i == m_rows.size()) m_rows.push_back(std::make_unique<Record>());
    Record& row = *m_rows[i];
    row.setData(list[i]);
    row.setY(static_cast<double>(i) * ROW_HEIGHT);
    m_canvas->addChild(row.content());
  }
  // Set before scrolls() is asked, which works from this count.
  m_shown = list.size();
  m_scroll->setVisibleScrollbar(scrolls());
  m_scroll->setTarget(m_canvas);
}

bool TowerRecord::scrolls() const { return static_cast<double>(m_shown) * ROW_HEIGHT > SHOW_HEIGHT; }

}  // namespace challenge::tower
