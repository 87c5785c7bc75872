/*
 * Shows a name and a count for one listed object and reports taps on itself through a callback.
 * The row is built once and reused: setData fills it, and the free flag tells its owner whether it
 * may be handed out again.
 */
#include "fatecard/dialogs/DlgItemInfo.h"

#include "fatecard/dialogs/SelectDialog.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace fatecard {

DlgItemInfo::DlgItemInfo() { setSpriteInstance("ItemMC", SelectDialog::ASSET); }

DlgItemInfo::~DlgItemInfo() { m_listeners.clear(); }

void DlgItemInfo::configBaseUI() {
  m_name = ui::requirePart<platform::TextField>(*this, "_name");
  m_num = ui::requirePart<platform::TextField>(*this, "_num");
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  // With the children out of play, a tap on either text counts as a tap on the row.
  _spriteInstance->setMouseChildren(false);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // Runs a copy, so the function stays alive if the handler replaces the row's callback.
    if (const auto callback = m_onClick) callback(*this);
  });
}

void DlgItemInfo::free(bool on) {
  _bfree = on;
  // A waiting row must not keep its former object alive.
  if (on) _logicData.reset();
}

void DlgItemInfo::setData(const std::string& name, const std::string& num,
                          std::shared_ptr<void> data) {
  m_name->setHtmlText(name);
  m_num->setHtmlText(num);
  _logicData = std::move(data);
}

}  // namespace fatecard
