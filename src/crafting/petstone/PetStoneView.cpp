/*
 * Opens and closes the window and connects its frame with the two tab views. show loads the movie
 * if needed and goes on to render, which builds the frame, puts it on the popup layer and reports
 * the current state; that report opens the tab's view. Closing takes the window off the layer
 * first and then releases the tabs and the frame.
 */
#include "crafting/petstone/PetStoneView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "crafting/petstone/MixView.h"
#include "crafting/petstone/MosaicView.h"
#include "crafting/petstone/PetStone.h"
#include "crafting/petstone/PetStoneViewLang.h"
#include "shell/tip/TipView.h"

namespace crafting {

PetStoneView::PetStoneView() = default;
PetStoneView::~PetStoneView() = default;

void PetStoneView::show() {
  if (inStage()) return;
  if (_view->hasResource(ASSET)) {
    render();
  } else {
    loadAssets(
        ASSET, [this] { render(); }, PetStoneViewLang::LoadAssets());
  }
}

void PetStoneView::render() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<PetStone>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->setOnStateChange([this](int state) { onStateChange(state); });
  }
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  // Two calls of show during one load can each lead here, so a window already on stage is not
  // added again.
  if (inStage()) return;
  _popupLayer->addView(self(), m_layout->content());
  // Setting the unchanged state still fires the callback, which is what shows the first tab.
  m_layout->setState(m_layout->state());
}

void PetStoneView::onStateChange(int state) {
  if (state == PetStone::STATE_MIX) {
    _view->mix()->show();
  } else {
    _view->mosaic()->show();
  }
}

void PetStoneView::setContent(const platform::DisplayObjectPtr& layout) {
  if (m_layout) m_layout->setContent(layout);
}

void PetStoneView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void PetStoneView::clear() {
  _view->mosaic()->clear();
  _view->mix()->clear();
  core::Layout::getInstance().delLayoutObject<PetStone>();
  _ui = std::monostate{};
  if (m_layout) {
    m_layout->setContent(nullptr);
    m_layout->clear();
    m_layout.reset();
  }
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::PetStoneView> View::petStone() {
  return createObject<crafting::PetStoneView>();
}

}  // namespace core
