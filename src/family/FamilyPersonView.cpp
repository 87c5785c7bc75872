/*
 * Builds the members window in steps: show() loads the movie, open() makes the layout, hooks its
 * row menu to the own family window and asks for the member list, and update() fills the rows from
 * the own family's record. A reply to that request comes back through m_onDetailBack and runs
 * update() again. m_layout tells the steps whether there is a window to fill.
 */
#include "family/FamilyPersonView.h"

#include "character/PlayerController.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/Family.h"
#include "family/FamilyPerson.h"
#include "family/FamilyRecruitView.h"
#include "family/MyFamilyView.h"
#include "platform/core/WhileAlive.h"
#include "shell/tip/TipView.h"

namespace family {

FamilyPersonView::FamilyPersonView() = default;
FamilyPersonView::~FamilyPersonView() = default;

void FamilyPersonView::show() {
  if (inStage()) {
    update();
    return;
  }
  loadAssets(
      FamilyPerson::ASSET, [this] { open(); }, LOADING);
}

void FamilyPersonView::open() {
  // A layout that is still held is shown again as it is, without a second request.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyPerson>();
    m_layout->onClose = [this] { close(); };
    m_layout->tabs().openWindows(*_view);
    // The row menu's actions are the own family window's, which work while it is closed.
    const auto own = [this] { return _view->myFamily(); };
    // The family window is looked up at the click, not when the layout is built.
    m_layout->onLookUp = [own](const FamilyMemberPtr& m) { own()->onLookUp(*m); };
    m_layout->onAddFriend = [own](const FamilyMemberPtr& m) { own()->onAddFriend(*m); };
    m_layout->onBecomeLeader = [own](const FamilyMemberPtr& m) { own()->onBecomeLeader(*m); };
    m_layout->onBecomeElders = [own](const FamilyMemberPtr& m) { own()->onBecomeElders(*m); };
    m_layout->onBecomeMember = [own](const FamilyMemberPtr& m) { own()->onBecomeMember(*m); };
    m_layout->onDrivenOut = [own](const FamilyMemberPtr& m) { own()->onDrivenOut(*m); };
    m_layout->setTip(&_view->tipV()->tip());
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    // One listener serves later openings too, so a reply may arrive after the window was dropped;
    // hence its test of m_layout.
    if (!m_onDetailBack) {
      m_onDetailBack = core::DataListener(platform::whileAlive(this, [](FamilyPersonView& self) {
        if (self.m_layout) self.update();
      }));
    }
    Family::RequestMemberList(_ctrl->playerCtrl()->roleInfo()->familyid, m_onDetailBack);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // Draws what the record holds now; the reply redraws it later.
  update();
}

void FamilyPersonView::update() {
  if (!m_layout) return;
  if (const FamilyPtr own = Family::SelfFamily()) m_layout->updateFamilyPerson(*own);
}

void FamilyPersonView::close() {
  leaveWindowLayer();
  clear();
}

void FamilyPersonView::clear() {
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyPersonView> View::familyPerson() {
  return createObject<family::FamilyPersonView>();
}

}  // namespace core
