/*
 * Carries an invitation from the family model to the dialog and the answer back. show first copies
 * the invitation into the fields, then either rewrites the open dialog or loads the movie and goes
 * on in open, which ends in fill. Since fill reads the fields only then, an invitation that
 * arrives during loading is the one displayed.
 */
#include "family/FamilyInviteJoinView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "family/Family.h"
#include "family/FamilyInviteJoin.h"
#include "family/FamilyInviteViewLang.h"
#include "family/FamilyLang.h"
#include "platform/text/HtmlEscape.h"

namespace family {

FamilyInviteJoinView::FamilyInviteJoinView() = default;
FamilyInviteJoinView::~FamilyInviteJoinView() = default;

void FamilyInviteJoinView::show() {
  takeInvitation();
  // The window layer's loading step skips an open window, so a second invitation is written
  // into the open dialog here.
  if (inStage() && m_layout) {
    fill();
    return;
  }
  loadAssets(
      FamilyInviteJoin::ASSET, [this] { open(); }, FamilyInviteViewLang::Join_Loading());
}

void FamilyInviteJoinView::takeInvitation() {
  const FamilyInvitation& invitation = Family::invitation();
  // An empty GUID means there is no invitation to take; the fields keep their former values.
  if (invitation.guid.empty()) return;
  name = invitation.inviterName;
  familyname = invitation.familyName;
  guid = invitation.guid;
  level = invitation.level;
  count = invitation.memberCount;
}

void FamilyInviteJoinView::open() {
  _view->hideLoading();
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyInviteJoin>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setCancel([this] { close(); });
    m_layout->setOk([this] { Ok(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  fill();
}

void FamilyInviteJoinView::fill() {
  // setTexts writes HTML, so a name such as <b> must be escaped to show as typed and not act as
  // markup. The numbers need no escaping.
  const std::string inviter = platform::escapeHtml(name);
  const std::string family = platform::escapeHtml(familyname);
  m_layout->setTexts(core::Lang::sprintf(FamilyLang::INVITE_JOIN(), inviter, family),
                     core::Lang::sprintf(FamilyLang::FAMILY_INFO(), family, level, count, active));
}

void FamilyInviteJoinView::Ok() {
  // Reads guid at the click: if a second invitation has replaced the first in the open dialog,
  // accepting applies to the second family. The true marks the application as invited.
  Family::Apply(guid, true);
  close();
}

// Also serves as decline: no answer is sent to the model.
void FamilyInviteJoinView::close() {
  leaveWindowLayer();
  clear();
}

void FamilyInviteJoinView::clear() {
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyInviteJoinView> View::familyinvitejoin() {
  return createObject<family::FamilyInviteJoinView>();
}

}  // namespace core
