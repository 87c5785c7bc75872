/*
 * Puts a loading panel and a mask on the popup layer. The layout is built once and reused;
 * updatePanelLoading adds the panel if it is not on the stage and then refreshes its progress, and
 * close takes panel, mask and centring away again.
 */
#include "launcher/PanelLoadingView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/PanelLoading.h"
#include "platform/display/Sprite.h"

namespace launcher {

void PanelLoadingView::createLayout() {
  if (m_layout) return;
  m_layout = core::Layout::getInstance().createLayoutObject<PanelLoading>();
  m_layout->init();
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
}

void PanelLoadingView::show() {
  if (inStage()) return;
  createLayout();
}

void PanelLoadingView::updatePanelLoading(const std::string& info, int progress, int currentCount,
                                          int totalCount) {
  createLayout();
  _popupLayer->addMask(true);
  // A panel that already stands is not added or centred again; later calls only renew the mask and
  // the progress.
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    _view->center(POSITION_SIGN, m_layout->content());
  }
  m_layout->setLoadingProgress(info, progress, currentCount, totalCount);
}

void PanelLoadingView::close() {
  clear();
  // Without a popup layer the panel cannot have been put up, so there is nothing to take down.
  if (_popupLayer == nullptr) return;
  _popupLayer->closeView(*this);
  _popupLayer->removeMask();
  if (_view != nullptr) _view->cancelCenter(POSITION_SIGN);
}

void PanelLoadingView::clear() {
  if (m_layout) m_layout->clear();
}

}  // namespace launcher
