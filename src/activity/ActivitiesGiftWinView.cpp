/*
 * Shows the reward window, loading its movie first when it is not up yet. `open` makes the layout,
 * puts it on the popup layer and writes title and rewards; `close` takes it off and `clear` drops
 * it, so each opening starts with a fresh layout.
 */
#include "activity/ActivitiesGiftWinView.h"

#include "activity/ActivitiesGiftWin.h"
#include "activity/ActivitiesGiftWinViewLang.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"

namespace activity {

ActivitiesGiftWinView::ActivitiesGiftWinView() = default;
ActivitiesGiftWinView::~ActivitiesGiftWinView() = default;

void ActivitiesGiftWinView::setTitle(const std::string& title) {
  m_title = title;
  if (m_layout) m_layout->setTitle(m_title);
}

void ActivitiesGiftWinView::show() {
  if (inStage()) {
    open();
    return;
  }
  loadAssets(
      ActivitiesGiftWin::ASSET, [this] { open(); }, ActivitiesGiftWinViewLang::Loading());
}

void ActivitiesGiftWinView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<ActivitiesGiftWin>();
    m_layout->setOnClose([this] { close(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // Only a window not yet up is added and centred; a repeated `show` goes on to the rewriting
  // below.
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    _view->center(sign(), m_layout->content());
  }
  m_layout->setTitle(m_title);
  m_layout->setData(data);
}

void ActivitiesGiftWinView::close() {
  leaveWindowLayer();
  clear();
}

void ActivitiesGiftWinView::clear() {
  // The centring is cancelled before the layout goes, so it is not left registered for a dropped
  // window.
  _view->cancelCenter(sign());
  dropLayout(m_layout);
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::ActivitiesGiftWinView> View::activitiesGiftWin() {
  return createObject<activity::ActivitiesGiftWinView>();
}

}  // namespace core
