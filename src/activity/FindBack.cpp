/*
 * Runs the tabs and the paged rows of the find-back window. A tab click switches the frames and
 * then calls that tab's callback; the rows change only when update passes a new list to the grid.
 * The grid gets its rows from a function that ties them to the money and gold callbacks.
 */
#include "activity/FindBack.h"

#include "activity/FindBackBox.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageGrid.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

constexpr int kChosenFrame = 2;
constexpr int kOtherFrame = 1;

}  // namespace

FindBack::FindBack() { setSpriteInstance("Win", ASSET); }

FindBack::~FindBack() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr FindBack::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FindBack::configBaseUI() {
  TitleWindow::configBaseUI();
  m_btnReputation = ui::requirePart<platform::MovieClip>(*this, "_btnReputation");
  m_btnExp = ui::requirePart<platform::MovieClip>(*this, "_btnExp");
  for (const auto& [clip, tab] :
       {std::pair{m_btnReputation, TAB_REPUTATION}, std::pair{m_btnExp, TAB_EXP}}) {
    clip->setButtonMode(true);
    // Written as tab = tab because a structured binding cannot be captured by its plain name
    // before C++20.
    m_listeners.listen(*clip, platform::MouseEvent::CLICK,
                       [this, tab = tab](platform::Event&) { showTab(tab); });
  }
  const auto first = ui::requirePart(*this, "_mcItem0");
  // The position is read before the placeholder is removed; update puts the grid there.
  m_gridXY = {first->x(), first->y()};
  _spriteInstance->removeChild(first);
  // Set directly instead of through showTab, which would also call the tab's callback.
  m_btnReputation->gotoAndStop(kChosenFrame);
  m_btnExp->gotoAndStop(kOtherFrame);
  m_tab = TAB_REPUTATION;
}

void FindBack::showTab(int tab) {
  m_btnExp->gotoAndStop(tab == TAB_EXP ? kChosenFrame : kOtherFrame);
  m_btnReputation->gotoAndStop(tab == TAB_REPUTATION ? kChosenFrame : kOtherFrame);
  // Set before the callback, so currTab already gives the new tab inside it.
  m_tab = tab;
  if (const Callback callback = tab == TAB_EXP ? m_onExp : m_onReputation) callback();
}

void FindBack::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may release this layout.
  if (const Callback callback = m_onClose) callback();
}

void FindBack::update(const std::vector<FindBackItemInfoPtr>& list) {
  if (!m_grid) {
    m_grid = shell::PageGrid::create(1, ROWS, 0, ROW_GAP);
    m_grid->setX(m_gridXY.x);
    m_grid->setY(m_gridXY.y);
    m_grid->setShowPageBtnLayer(true);
    m_grid->setNewItemFunction([this] {
      auto row = std::make_shared<FindBackBox>();
      row->setOnMoneyFindBack([this](const FindBackItemInfoPtr& info) {
        if (const RowCallback callback = m_onMoney) callback(info);
      });
      row->setOnGoldFindBack([this](const FindBackItemInfoPtr& info) {
        if (const RowCallback callback = m_onGold) callback(info);
      });
      // Kept here as well, so that clear can reach the rows without asking the grid.
      m_rows.push_back(row);
      return row;
    });
    _spriteInstance->addChild(m_grid);
  }
  m_grid->setDataProvide({list.begin(), list.end()});
}

void FindBack::clear() {
  m_listeners.clear();
  for (const auto& row : m_rows) row->clear();
  m_rows.clear();
  // There is no grid if update never ran.
  if (m_grid) {
    m_grid->clear();
    if (m_grid->parent()) m_grid->parent()->removeChild(m_grid);
    m_grid.reset();
  }
  // Dropping the callbacks also releases whatever they captured.
  m_onClose = nullptr;
  m_onReputation = nullptr;
  m_onExp = nullptr;
  m_onMoney = nullptr;
  m_onGold = nullptr;
  baseClear();
}

}  // namespace activity
