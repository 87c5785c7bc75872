/*
 * Carries the dialog from asset loading through open() to the popup layer, and on OK passes the
 * text as typed to Family::ModifyKT. Cancel, the close button and OK all end in close(), which
 * leaves the window layer before it drops the layout.
 */
#include "family/FamilyKTView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/Family.h"
#include "family/FamilyKT.h"

namespace family {

FamilyKTView::FamilyKTView() = default;
FamilyKTView::~FamilyKTView() = default;

void FamilyKTView::show() {
  if (inStage()) return;
  loadAssets(
      FamilyKT::ASSET, [this] { open(); }, LOAD_TEXT);
}

void FamilyKTView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyKT>();
    m_layout->onClose = [this] { close(); };
    m_layout->Cancel = [this] { close(); };
    m_layout->Ok = [this](const std::string& text) { onOk(text); };
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // show() tests only inStage(), so it can pass again while a load is still running; this second
  // test guards the adding itself.
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
}

void FamilyKTView::onOk(const std::string& text) {
  Family::ModifyKT(text);
  close();
}

void FamilyKTView::close() {
  leaveWindowLayer();
  clear();
}

void FamilyKTView::clear() {
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyKTView> View::familyKT() {
  return createObject<family::FamilyKTView>();
}

}  // namespace core
