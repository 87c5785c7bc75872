/*
 * Shows an invitation as two HTML lines and reports accept, decline and close through callbacks.
 * configBaseUI finds the text fields and wires both buttons through onButton; the frame's close
 * button arrives through onCloseHandler instead. The fields exist only after configBaseUI, so
 * setTexts needs a built dialog.
 */
#include "family/FamilyInviteJoin.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace family {

FamilyInviteJoin::FamilyInviteJoin() { setSpriteInstance("InviteJoin", ASSET); }

FamilyInviteJoin::~FamilyInviteJoin() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr FamilyInviteJoin::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FamilyInviteJoin::configBaseUI() {
  TitleWindow::configBaseUI();
  m_inviteTip = ui::requirePart<platform::TextField>(*this, "_invitetip");
  m_familyInfo = ui::requirePart<platform::TextField>(*this, "_familyinfo");
  onButton("_ok", &m_onOk);
  onButton("_cancel", &m_onCancel);
}

// Takes the address of the callback member, not its value: configBaseUI wires the buttons before
// the owner has set anything, and the click reads what the member holds by then.
void FamilyInviteJoin::onButton(const char* name, const Callback* callback) {
  m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                     [callback](platform::Event&) {
                       // A copy: the callback may release this layout.
                       if (const Callback call = *callback) call();
                     });
}

void FamilyInviteJoin::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const Callback callback = m_onClose) callback();
}

// Both strings are read as markup, so names inside them must arrive escaped.
void FamilyInviteJoin::setTexts(const std::string& inviteTip, const std::string& familyInfo) {
  m_inviteTip->setHtmlText(inviteTip);
  m_familyInfo->setHtmlText(familyInfo);
}

void FamilyInviteJoin::clear() {
  m_listeners.clear();
  m_onClose = nullptr;
  m_onOk = nullptr;
  m_onCancel = nullptr;
  baseClear();
}

}  // namespace family
