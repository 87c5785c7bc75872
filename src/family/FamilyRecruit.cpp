/*
 * Draws the applicants window from the own family's record and passes clicks out through
 * callbacks, sending no request itself. configBaseUI() finds the movie's parts and must have run
 * before update(), which rebuilds the rows from PreMemberList and sets the refuse box and invite
 * button by the player's permissions. clear() undoes this: it cuts the listeners, rows, scroll
 * target and callbacks.
 */
#include "family/FamilyRecruit.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "family/Family.h"
#include "family/RecruitBox.h"
#include "platform/display/MouseEvent.h"
#include "ui/CheckBox.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace family {

FamilyRecruit::FamilyRecruit() { setSpriteInstance("Recruit", ASSET); }

FamilyRecruit::~FamilyRecruit() {
  m_listeners.clear();
  removeRows();
}

platform::DisplayObjectContainerPtr FamilyRecruit::content() const {
  // The wrapper is made on the first call and kept, so later calls hand out the same object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FamilyRecruit::configBaseUI() {
  TitleWindow::configBaseUI();
  m_tabs.bind(*this, m_listeners);
  m_refuseApply = ui::requirePart<ui::CheckBox>(*this, "_refuseApply");
  // The box has flipped itself before this runs.
  m_listeners.listen(*m_refuseApply, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // Calls a copy, as the callback may reset m_onSetting while it runs.
    if (const SettingCallback callback = m_onSetting) callback(m_refuseApply->checked());
  });
  m_invite = ui::requirePart(*this, "_Iinvite");
  m_listeners.listen(*m_invite, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const Callback callback = m_onInvite) callback();
  });
  m_listeners.listen(*ui::requirePart(*this, "_cancel"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const Callback callback = m_onCancel) callback();
                     });
  m_continer = ui::requirePart<platform::DisplayObjectContainer>(*this, "_continer");
  m_scroll = ui::ScrollBar::create();
  m_scroll->setVisibleScrollbar(false);
  // The container's first child only marks the size of the scroll area. It is measured and taken
  // out, so that the rows alone fill the container.
  if (m_continer->numChildren() > 0) {
    const auto placeholder = m_continer->getChildAt(0);
    m_scroll->setShowWidth(placeholder->width());
    m_scroll->setShowHeight(placeholder->height());
    m_continer->removeChild(placeholder);
  }
}

void FamilyRecruit::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may release this layout.
  if (const Callback callback = m_onClose) callback();
}

void FamilyRecruit::removeRows() {
  for (const auto& row : m_rows) {
    // The container is null until configBaseUI() has run, and the destructor comes here as well.
    if (m_continer) m_continer->removeChild(row->content());
    row->clear();
  }
  m_rows.clear();
}

void FamilyRecruit::update() {
  removeRows();
  const FamilyPtr self = Family::SelfFamily();
  if (!self) return;
  // Rows stack by their own heights: three rows 30 high stand at 0, 30 and 60. A null applicant is
  // skipped before y grows, so it leaves no gap.
  double y = 0;
  for (const FamilyMemberPtr& applicant : self->PreMemberList) {
    if (!applicant) continue;
    auto row = std::make_shared<RecruitBox>();
    row->setData(applicant);
    row->Hanlde([this](bool accept, const std::string& guid) {
      if (const HandleCallback callback = m_onHandle) callback(accept, guid);
    });
    row->setY(y);
    y += row->height();
    m_continer->addChild(row->content());
    m_rows.push_back(std::move(row));
  }
  // With no rows the scroll bar is detached rather than left on an empty container.
  m_scroll->setTarget(m_rows.empty() ? nullptr : m_continer);
  updateApplyBox();
  const bool mayInvite = Family::HasPermissions(Family::INVITE_JOIN);
  ui::setGreyed(*m_invite, !mayInvite);
  // Greying is set apart from mouse input, and the part is held as a plain display object, so
  // input is switched only if the cast succeeds.
  if (const auto button = std::dynamic_pointer_cast<platform::InteractiveObject>(m_invite)) {
    button->setMouseEnabled(mayInvite);
  }
}

void FamilyRecruit::updateApplyBox() {
  const FamilyPtr self = Family::SelfFamily();
  if (!self) return;
  // Takes the value from the record, not from the click: a box the player has just ticked goes
  // back if the record did not change.
  m_refuseApply->setChecked(self->refuseacceptApply);
  m_refuseApply->setVisible(Family::HasPermissions(Family::REFUSE_APPLY));
}

void FamilyRecruit::clear() {
  m_listeners.clear();
  removeRows();
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_tabs.clear();
  m_onClose = nullptr;
  m_onInvite = nullptr;
  m_onCancel = nullptr;
  m_onSetting = nullptr;
  m_onHandle = nullptr;
  baseClear();
}

}  // namespace family
