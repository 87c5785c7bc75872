/*
 * Runs the invite window from loading to sending. show loads the movie, open builds the layout,
 * puts it on the popup layer and centres it, and the invite button leads to Iinvite, which sends,
 * tips and closes. Closing drops the layout, so the next show starts with an empty build.
 */
#include "family/FamilyInviteView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/Family.h"
#include "family/FamilyInvite.h"
#include "family/FamilyInviteViewLang.h"

namespace family {

FamilyInviteView::FamilyInviteView() = default;
FamilyInviteView::~FamilyInviteView() = default;

void FamilyInviteView::show() {
  if (inStage()) return;
  loadAssets(
      FamilyInvite::ASSET, [this] { open(); }, FamilyInviteViewLang::Loading());
}

void FamilyInviteView::open() {
  _view->hideLoading();
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyInvite>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setCancel([this] { close(); });
    m_layout->setIinvite([this](const std::string& name) { Iinvite(name); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // Registered under sign(), the same key that close passes to cancelCenter.
  _view->center(sign(), m_layout->content());
}

void FamilyInviteView::Iinvite(const std::string& name) {
  Family::Invite(name);
  _view->showTip(FamilyInviteViewLang::sended());
  // Reached from the layout's own click handler, which therefore calls a copy of its callback:
  // this close drops the layout while that handler is still running.
  close();
}

void FamilyInviteView::close() {
  leaveWindowLayer();
  _view->cancelCenter(sign());
  clear();
}

void FamilyInviteView::clear() {
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyInviteView> View::familyInvite() {
  return createObject<family::FamilyInviteView>();
}

}  // namespace core
