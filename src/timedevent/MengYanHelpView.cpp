/*
 * Shows the help window once its movie is there, either at once or from the load callback. The
 * first completion builds the layout and ties its close callback to close(), which leaves the
 * window layer before it drops the layout, so the next opening builds a new one.
 */
#include "timedevent/MengYanHelpView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "timedevent/MengYanHelp.h"
#include "timedevent/MengYanViewLang.h"

namespace timedevent {

MengYanHelpView::MengYanHelpView() = default;
MengYanHelpView::~MengYanHelpView() = default;

void MengYanHelpView::show() {
  if (_view->hasResource(MengYanHelp::ASSET)) {
    loadComplete();
    return;
  }
  loadAssets(MengYanHelp::ASSET, [this] { loadComplete(); }, MengYanViewLang::LoadAssetsHelp());
}

void MengYanHelpView::loadComplete() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<MengYanHelp>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->setOnClose([this] { close(); });
  }
  // A completion that comes while the window is up must not add it twice.
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
}

void MengYanHelpView::close() {
  leaveWindowLayer();
  clear();
}

void MengYanHelpView::clear() { dropLayout(m_layout); }

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::MengYanHelpView> View::mengYanHelp() {
  return createObject<timedevent::MengYanHelpView>();
}

}  // namespace core
