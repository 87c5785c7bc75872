/*
 * Opens and closes the message window. `show()` loads the movie and `render()` builds the layout,
 * puts it on the popup layer, centres it and fills it once from the farm's message list. The close
 * button leads to the same `close()` as a second `show()`, which undoes the centring and drops the
 * layout.
 */
#include "home/MsgWinView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "home/FarmData.h"
#include "home/MsgWin.h"
#include "home/MsgWinViewLang.h"
#include "hud/guide/GuideView.h"

namespace home {

MsgWinView::MsgWinView() = default;
MsgWinView::~MsgWinView() = default;

void MsgWinView::show() {
  if (inStage()) {
    close();
    return;
  }
  loadAssets(
      MsgWin::ASSET, [this] { render(); }, MsgWinViewLang::Loading());
}

void MsgWinView::render() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<MsgWin>();
    m_layout->setOnClose([this] { close(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // Two `show()` calls before the movie has loaded can both end here; the later one must not add
  // the window again.
  if (inStage()) return;
  _popupLayer->addView(self(), m_layout->content());
  _view->center(sign(), m_layout->content());
  m_layout->update(_data->farm()->msgList());
  _view->guide()->showDelayTip(*this);
}

void MsgWinView::close() {
  _view->cancelCenter(sign());
  leaveWindowLayer();
  clear();
}

void MsgWinView::clear() { dropLayout(m_layout); }

}  // namespace home

namespace core {

std::shared_ptr<home::MsgWinView> View::msgWin() { return createObject<home::MsgWinView>(); }

}  // namespace core
