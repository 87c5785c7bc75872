/*
 * Opens the queue window and lends it the HUD's link layer. show loads the movie if needed, then
 * open creates the layout, notes the layer's place and moves it in. close takes the window off the
 * popup layer, and clear returns the layer before it releases the layout.
 */
#include "hud/functionlink/FunctionLinkWinView.h"

#include <algorithm>

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/toolbar/ToolbarView.h"
#include "hud/functionlink/FunctionLinkWin.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace hud {

void FunctionLinkWinView::show() {
  if (_view->hasResource(ASSET)) {
    open();
  } else {
    loadAssets(
        ASSET, [this] { open(); }, "加载队列资源");
  }
}

void FunctionLinkWinView::open() {
  if (!m_win) {
    m_win = core::Layout::getInstance().createLayoutObject<FunctionLinkWin>();
    m_win->setOnClose([this] { close(); });
  }
  if (!inStage()) _popupLayer->addView(self(), m_win->content());
  const platform::SpritePtr& layer = _view->toolbar()->functionLinkLayer();
  const auto parent = layer->parent();
  // When open runs again with the layer already inside, the noted place must stay, or the window
  // itself would be recorded as the place to return to.
  if (parent != m_win->content()) {
    m_layerParent = parent;
    m_layerIndex = parent ? parent->getChildIndex(layer) : 0;
    m_layerX = layer->x();
    m_layerY = layer->y();
  }
  m_win->content()->addChild(layer);
  layer->setX(LAYER_X);
  layer->setY(LAYER_Y);
}

void FunctionLinkWinView::returnLayer() {
  if (!m_win) return;
  const platform::SpritePtr& layer = _view->toolbar()->functionLinkLayer();
  const auto parent = m_layerParent.lock();
  // If the HUD parent is gone or the layer has since moved elsewhere, it is left where it is.
  if (!parent || layer->parent() != m_win->content()) return;
  // Siblings may have gone in the meantime: index 5 with 3 children left becomes 3, which appends
  // the layer.
  parent->addChildAt(layer, std::min(m_layerIndex, parent->numChildren()));
  layer->setX(m_layerX);
  layer->setY(m_layerY);
}

void FunctionLinkWinView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void FunctionLinkWinView::clear() {
  // Has to come first, since it needs both m_layerParent and m_win, which the lines below release.
  returnLayer();
  m_layerParent.reset();
  core::Layout::getInstance().delLayoutObject<FunctionLinkWin>();
  if (m_win) {
    m_win->clear();
    m_win.reset();
  }
}

}  // namespace hud

namespace core {

std::shared_ptr<hud::FunctionLinkWinView> View::functionLinkWin() {
  return createObject<hud::FunctionLinkWinView>();
}

}  // namespace core
