/*
 * Turns clicks on the "Invite" symbol into the three callbacks its owner sets. The buttons are
 * wired once in configBaseUI, and each handler looks its callback up at click time, so callbacks
 * may be set after the build.
 */
#include "family/FamilyInvite.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace family {

FamilyInvite::FamilyInvite() { setSpriteInstance("Invite", ASSET); }

// The handlers capture this, so they must not outlive the window.
FamilyInvite::~FamilyInvite() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr FamilyInvite::content() const {
  // Wrapped on the first request and kept, so adding to and removing from a parent deal with the
  // same object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FamilyInvite::configBaseUI() {
  TitleWindow::configBaseUI();
  m_name = ui::requirePart<platform::TextField>(*this, "_name");
  m_listeners.listen(*ui::requirePart(*this, "_Iinvite"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // A copy: the callback may release this layout.
                       if (const NameCallback callback = m_onInvite) callback(m_name->text());
                     });
  m_listeners.listen(*ui::requirePart(*this, "_cancel"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const Callback callback = m_onCancel) callback();
                     });
}

void FamilyInvite::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const Callback callback = m_onClose) callback();
}

// Emptying the callbacks also frees what they captured; a later close click then finds none to
// run.
void FamilyInvite::clear() {
  m_listeners.clear();
  m_onClose = nullptr;
  m_onInvite = nullptr;
  m_onCancel = nullptr;
  baseClear();
}

}  // namespace family
