/*
 * Connects the applicants window to the family requests. open() starts listening for detail and
 * member list replies, which redraw the window, and builds the layout whose callbacks lead back
 * here. An answer to an applicant or a changed setting first attaches a listener for operator
 * results, then sends its request; the listener detaches itself once a result of its own kind
 * arrives. clear() ends the listening for replies and drops the window.
 */
#include "family/FamilyRecruitView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"
#include "family/FamilyInviteView.h"
#include "family/FamilyPersonView.h"
#include "family/FamilyRecruit.h"
#include "family/FamilyRecruitViewLang.h"
#include "family/Mod_Family.h"
#include "family/MyFamilyView.h"
#include "platform/core/WhileAlive.h"

namespace family {

FamilyRecruitView::FamilyRecruitView() = default;

FamilyRecruitView::~FamilyRecruitView() = default;

void FamilyRecruitView::show() {
  if (inStage()) {
    update();
    return;
  }
  loadAssets(
      FamilyRecruit::ASSET, [this] { open(); }, FamilyRecruitViewLang::LoadAssets());
}

// The listeners are made on first use: only then does the registry own this view, which they
// hold weakly.
core::DataListener FamilyRecruitView::listener(core::DataListener& slot,
                                               void (FamilyRecruitView::*fn)()) {
  // The slot keeps the listener, so later calls return the same one and it can be cancelled
  // through the member.
  if (!slot) {
    slot = core::DataListener(
        platform::whileAlive(this, [fn](FamilyRecruitView& self) { (self.*fn)(); }));
  }
  return slot;
}

void FamilyRecruitView::open() {
  _view->hideLoading();
  listener(m_onDetailBack, &FamilyRecruitView::update);
  // One listener hears both replies; clear() has to cancel both.
  _data->patch(Mod_Family::DETAIL, m_onDetailBack);
  _data->patch(Mod_Family::MEMBERLIST, m_onDetailBack);
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyRecruit>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setCancel([this] { close(); });
    m_layout->setIinvite([this] { Iinvite(); });
    m_layout->setModifySetting([this](bool refuse) { ModifySetting(refuse); });
    m_layout->setHanlde([this](bool accept, const std::string& guid) { onHanlde(accept, guid); });
    m_layout->tabs().openWindows(*_view);
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  update();
}

void FamilyRecruitView::update() {
  // Results may arrive after the window was closed, when there is nothing to draw.
  if (m_layout) m_layout->update();
}

void FamilyRecruitView::onHanlde(bool accept, const std::string& guid) {
  // Attached before the request goes out, so that the result finds a listener.
  Family::AddOperatorPatch(
      listener(m_onRecruitOrRefuse, &FamilyRecruitView::callBackRecruitOrRefuse));
  if (accept) {
    Family::Recruit(guid);
  } else {
    Family::Refuse(guid);
  }
}

void FamilyRecruitView::callBackRecruitOrRefuse() {
  const int code = Family::OPERATOR_RESULT();
  // Operator results of other requests come here too. They are passed over with the listener still
  // attached, which goes on waiting for 23 or 62.
  if (code != FamilyEnum::FAMILY_RECRUIT_SUCCESS && code != FamilyEnum::FAMILY_RECRUIT_REFUSE) {
    return;
  }
  Family::CancelOperatorPatch(m_onRecruitOrRefuse);
  update();
}

void FamilyRecruitView::ModifySetting(bool refuse) {
  Family::AddOperatorPatch(listener(m_onSetting, &FamilyRecruitView::callBackSetting));
  Family::refuseApplySetting(refuse);
}

void FamilyRecruitView::callBackSetting() {
  const int code = Family::OPERATOR_RESULT();
  // Both ends of the range count: 65, 66 and 67 go on, while 64 or 68 returns and leaves the
  // listener waiting.
  if (code < FamilyEnum::FAMILY_SHIELD_SUCCESS || code > FamilyEnum::FAMILY_SHIELD_FAIL) return;
  Family::CancelOperatorPatch(m_onSetting);
  // Runs for a failure as well as a success, so the box, which flipped at the click, shows the
  // recorded setting again.
  if (m_layout) m_layout->updateApplyBox();
}

void FamilyRecruitView::Iinvite() { _view->familyInvite()->show(); }

void FamilyRecruitView::close() {
  leaveWindowLayer();
  clear();
}

void FamilyRecruitView::clear() {
  // The listener is empty if the window was never opened, and then nothing was patched.
  if (m_onDetailBack) {
    _data->cancelPatch(Mod_Family::DETAIL, m_onDetailBack);
    _data->cancelPatch(Mod_Family::MEMBERLIST, m_onDetailBack);
  }
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyRecruitView> View::familyRecruit() {
  return createObject<family::FamilyRecruitView>();
}

}  // namespace core
