/*
 * Builds the activities window from its movie symbol and fills its three pages. configBaseUI swaps
 * two placeholder parts for live lists and layers, and then selects the daily page. From there a
 * tab tap or an outside call goes through showWitchType, which alone decides what is visible,
 * while the render methods replace a page's content whether or not it is showing. Close and join
 * events leave through callbacks that the owner sets, and clear lets go of rows, listeners and
 * callbacks.
 */
#include "activity/ActivitiesWin.h"

#include "activity/ActTimeItem.h"
#include "activity/ActivitiesItem.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "family/Family.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

// Index 2 gives "_McTab2", so the clip names in the movie have to count from 0 in the order of the
// Tab values.
std::string tabName(int index) { return "_McTab" + std::to_string(index); }

}  // namespace

ActivitiesWin::ActivitiesWin() { setSpriteInstance("Win", ASSET); }

// The tab listeners capture this, so they must not outlive the window.
ActivitiesWin::~ActivitiesWin() { m_listeners.clear(); }

// The order matters: the placeholders are read for positions, the layers are made, and only then
// is a page selected.
void ActivitiesWin::configBaseUI() {
  TitleWindow::configBaseUI();
  const auto item = ui::requirePart(*this, "_item0");
  const auto area = ui::requirePart(*this, "_scrollerbarArea");
  // Both parts leave the display but stay alive through the local pointers, as their positions and
  // sizes are still needed below.
  _spriteInstance->removeChild(item);
  _spriteInstance->removeChild(area);
  bindTabs();

  m_daily = shell::PageGrid::create(1, DAILY_ROWS, 0, DAILY_GAP);
  m_daily->setX(item->x());
  m_daily->setY(item->y());
  m_daily->setShowPageBtnLayer(true);
  // The grid makes its rows through this function; the window keeps its own reference to each so
  // that clear can reach them.
  m_daily->setNewItemFunction([this] {
    auto row = std::make_shared<ActivitiesItem>();
    m_dailyRows.push_back(row);
    return row;
  });
  _spriteInstance->addChild(m_daily);

  m_familyLayer = std::make_shared<platform::Sprite>();
  m_familyLayer->setX(item->x() + FAMILY_OFFSET_X);
  m_familyLayer->setY(item->y());
  m_familyLayer->setVisible(false);
  _spriteInstance->addChild(m_familyLayer);

  const auto familyTab = tab(ACT_TYPE_FAMILY);
  const auto timeTab = tab(ACT_TYPE_TIME);
  const bool inFamily = family::Family::hasFamily();
  familyTab->setVisible(inFamily);
  // Without a family the timed tab moves into the hidden family tab's place, which leaves no gap.
  if (!inFamily) timeTab->setX(familyTab->x());

  m_timeHead = ui::requirePart(*this, "_actTimeHead");
  m_timeLayer = std::make_shared<platform::Sprite>();
  m_timeLayer->setX(area->x());
  m_timeLayer->setY(area->y());
  _spriteInstance->addChild(m_timeLayer);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(area->width());
  m_scroll->setShowHeight(area->height());
  m_scroll->setVisibleScrollbar(false);
  // The timed tab stays hidden until visibleTimeAct(true) is called.
  timeTab->setVisible(false);
  // Has to come last, since it touches the grid, both layers, the scroll bar and the heading.
  showWitchType(ACT_TYPE_DAILY);
}

void ActivitiesWin::bindTabs() {
  for (int i = 0; i < static_cast<int>(TAB_NAMES.size()); ++i) {
    const auto clip = tab(i);
    const auto label = ui::requirePart<platform::TextField>(*clip, "_text");
    label->setText(TAB_NAMES[static_cast<std::size_t>(i)]);
    // Keeps the text field from taking the mouse itself, so a tap on the words counts for the tab
    // clip.
    label->setMouseEnabled(false);
    ui::requirePart(*clip, "_light")->setVisible(false);
    if (const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(clip)) {
      sprite->setButtonMode(true);
    }
    m_listeners.listen(*clip, platform::MouseEvent::CLICK,
                       [this, i](platform::Event&) { showWitchType(i); });
  }
}

platform::DisplayObjectContainerPtr ActivitiesWin::tab(int index) const {
  return ui::requirePart<platform::DisplayObjectContainer>(*this, tabName(index));
}

// The wrapper is made at the first call and reused; the sprite's size is read only then, cut to
// whole numbers.
platform::DisplayObjectContainerPtr ActivitiesWin::content() const {
  if (!m_content) {
    m_content = core::DisplayObjectWrapper::create(_spriteInstance,
                                                   static_cast<int>(_spriteInstance->width()),
                                                   static_cast<int>(_spriteInstance->height()));
  }
  return m_content;
}

// Changes the tab alone; the selected page stays as it is.
void ActivitiesWin::visibleTimeAct(bool on) { tab(ACT_TYPE_TIME)->setVisible(on); }

// The old light goes off before the new one goes on, so choosing the current tab again leaves it
// lit. The index becomes a clip name and must be 0 to 2.
void ActivitiesWin::showWitchType(int tabIndex) {
  ui::requirePart(*tab(m_tab), "_light")->setVisible(false);
  m_tab = tabIndex;
  ui::requirePart(*tab(m_tab), "_light")->setVisible(true);
  m_daily->setVisible(m_tab == ACT_TYPE_DAILY);
  m_familyLayer->setVisible(m_tab == ACT_TYPE_FAMILY);
  const bool timed = m_tab == ACT_TYPE_TIME;
  m_timeLayer->setVisible(timed);
  m_scroll->setVisible(timed);
  m_timeHead->setVisible(timed);
}

void ActivitiesWin::renderDailyAct(const std::vector<DailyActivity>& rows) {
  std::vector<shell::PageGrid::Datum> data;
  data.reserve(rows.size());
  // Each row is copied into shared storage, so the grid doesn't depend on the caller's vector.
  for (const DailyActivity& row : rows) data.push_back(std::make_shared<const DailyActivity>(row));
  m_daily->setDataProvide(std::move(data));
}

// The old panel is always taken out first; null just leaves the layer empty.
void ActivitiesWin::renderFamilyAct(const platform::DisplayObjectPtr& panel) {
  while (m_familyLayer->numChildren() > 0) m_familyLayer->removeChildAt(0);
  if (panel) m_familyLayer->addChild(panel);
}

// Rows are reused: all shown rows go to the pool, and the new list draws from it before making
// more. Going from three rows to two leaves one in the pool.
void ActivitiesWin::renderTimeAct(const std::vector<TimeActivity>& list) {
  for (const auto& row : m_timeRows) m_timeLayer->removeChild(row->content());
  m_timePool.insert(m_timePool.end(), m_timeRows.begin(), m_timeRows.end());
  m_timeRows.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::shared_ptr<ActTimeItem> row;
    if (!m_timePool.empty()) {
      row = m_timePool.back();
      m_timePool.pop_back();
    } else {
      row = std::make_shared<ActTimeItem>();
      row->setOnJoin([this](int actId, int actParam) {
        // The callback is read at the tap, so reused rows follow a later setOnJoinTimeAct. The
        // local copy keeps it alive if it replaces itself.
        if (const JoinCallback join = m_onJoin) join(actId, actParam);
      });
    }
    row->content()->setX(0);
    // With a row height of 40 and the gap of 5, the third row (i = 2) sits at 90.
    row->content()->setY(static_cast<double>(i) * (row->rowHeight() + TIME_ROW_GAP));
    m_timeLayer->addChild(row->content());
    row->setData(list[i]);
    m_timeRows.push_back(std::move(row));
  }
  m_scroll->setTarget(m_timeLayer);
  // A render can arrive while another tab is selected, and the bar must stay hidden then.
  m_scroll->setVisible(m_tab == ACT_TYPE_TIME);
}

void ActivitiesWin::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may release this layout.
  if (const auto callback = m_onClose) callback();
}

// The null checks allow for a window whose parts were never built. Pooled rows are cleared too,
// though they aren't on display.
void ActivitiesWin::clear() {
  m_listeners.clear();
  if (m_scroll) m_scroll->setTarget(nullptr);
  for (const auto& row : m_dailyRows) row->clear();
  m_dailyRows.clear();
  if (m_daily) m_daily->clear();
  for (const auto& row : m_timeRows) row->clear();
  for (const auto& row : m_timePool) row->clear();
  m_timeRows.clear();
  m_timePool.clear();
  if (m_familyLayer) {
    while (m_familyLayer->numChildren() > 0) m_familyLayer->removeChildAt(0);
  }
  m_onClose = nullptr;
  m_onJoin = nullptr;
  baseClear();
}

}  // namespace activity
