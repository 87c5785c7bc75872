/*
 * Runs the logo picker in one of two places: on the creation window's sign layer while that window
 * is open, or on the window layer as a window of its own. Where it stands and where a choice goes
 * are decided separately, the first by the creation window's state in open, the second by
 * viewCreate in onSelect.
 */
#include "family/FamilySignSelectView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/FamilyCreateLang.h"
#include "family/FamilyCreateView.h"
#include "family/FamilySignSelect.h"
#include "family/MyFamilyView.h"

namespace family {

FamilySignSelectView::FamilySignSelectView() = default;
FamilySignSelectView::~FamilySignSelectView() = default;

void FamilySignSelectView::show() {
  if (inStage()) {
    close();
    return;
  }
  loadAssets(
      FamilySignSelect::ASSET, [this] { open(); }, FamilyCreateLang::SignLoadAssets());
}

void FamilySignSelectView::open() {
  // Built and wired once, then reused until clear drops it, so a change to bShowBg shows only
  // after that.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilySignSelect>();
    m_layout->onSelect = [this](int logo) { onSelect(logo); };
    m_layout->showBg(bShowBg);
    m_layout->onClose = [this] { close(); };
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  const auto creation = _view->familycreate();
  if (creation->inStage()) {
    creation->addSignLayer(m_layout->content());
  } else if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
  }
}

void FamilySignSelectView::onSelect(int logo) {
  if (viewCreate) {
    _view->familycreate()->onSelect(logo);
  } else {
    _view->myFamily()->onSelect(logo);
  }
}

// Leaves the window layer while the layout still exists; clear then drops it.
void FamilySignSelectView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void FamilySignSelectView::clear() {
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilySignSelectView> View::familysign() {
  return createObject<family::FamilySignSelectView>();
}

}  // namespace core
