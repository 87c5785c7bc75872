/*
 * Runs the speed-up dialog: two offers act as a pair of radio buttons, and confirming passes the
 * chosen one to onConfirm and takes the dialog off the display. currentRole writes the prices into
 * the offer texts, and confirm hands out that same text, so it has to run before the dialog is
 * used. close only detaches the sprite, while clear also drops the parts and the callback.
 */
#include "escort/road/SpeedWin.h"

#include "core/CustomObject.h"
#include "core/utils/Lang.h"
#include "core/utils/NumberText.h"
#include "escort/TakeBibleType.h"
#include "escort/road/TakeBibleRoadLang.h"
#include "launcher/Config.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/ClickItem.h"
#include "ui/SymbolParts.h"

namespace escort::road {

SpeedWin::SpeedWin() { setSpriteInstance("SpeedWin", ASSET); }

SpeedWin::~SpeedWin() { clear(); }

void SpeedWin::configBaseUI() {
  core::TitleWindow::configBaseUI();
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  _t0 = ui::requirePart<platform::TextField>(*this, "_t0");
  _t1 = ui::requirePart<platform::TextField>(*this, "_t1");
  _r0 = ui::requirePart<ui::ClickItem>(*this, "_r0");
  _r1 = ui::requirePart<ui::ClickItem>(*this, "_r1");
  const auto on = [this](const platform::DisplayObjectPtr& child, std::function<void()> action) {
    m_listeners.listen(*child, platform::MouseEvent::CLICK,
                       [action = std::move(action)](platform::Event&) { action(); });
  };
  on(_t0, [this] { choose(LOW); });
  on(_r0, [this] { choose(LOW); });
  on(_t1, [this] { choose(HIGH); });
  on(_r1, [this] { choose(HIGH); });
  on(ui::requirePart(*this, "_ok"), [this] { confirm(); });
  on(ui::requirePart(*this, "_cancel"), [this] { close(); });
}

void SpeedWin::currentRole(int roleId) {
  const core::CustomObject::Record* role = TakeBibleType::getRole(roleId);
  const auto price = [role](const char* field) {
    // A role without a record gives a price of 0 in both offers.
    return role ? core::NumberText::readInt(core::CustomObject::field(*role, field)) : 0;
  };
  if (!_t0 || !_t1) return;
  _t0->setHtmlText(core::Lang::sprintf(TakeBibleRoadLang::LOW_SPEED, price("accelerateslow")));
  _t1->setHtmlText(core::Lang::sprintf(TakeBibleRoadLang::HIGH_SPEED, price("acceleratefaster")));
}

// Text and button of an offer both come here, and both states are written each time, so exactly
// one is checked.
void SpeedWin::choose(int option) {
  // Set after the button's own toggle, so that a tap on a chosen offer keeps it chosen.
  _r0->setChecked(option == LOW);
  _r1->setChecked(option == HIGH);
}

void SpeedWin::confirm() {
  const bool low = _r0->checked();
  // A copy: the callback may clear this dialog.
  if (const auto callback = onConfirm) callback(low ? _t0->text() : _t1->text(), low ? LOW : HIGH);
  close();
}

void SpeedWin::onCloseHandler(platform::Event& event) {
  core::TitleWindow::onCloseHandler(event);
  close();
}

void SpeedWin::close() {
  // Closing twice is harmless: a sprite without a parent is left alone.
  if (!_spriteInstance) return;
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

void SpeedWin::clear() {
  // Later calls of currentRole return early because the text fields are gone.
  close();
  m_listeners.clear();
  _t0.reset();
  _t1.reset();
  _r0.reset();
  _r1.reset();
  onConfirm = nullptr;
}

}  // namespace escort::road
