/*
 * Fills a notice's symbol, puts it on its layer and takes it down again by a delay on the stage's
 * loop. The symbol's parts are looked up once, and each later use tolerates a missing one.
 */
#include "shell/tip/TipBase.h"

#include <cmath>

#include "platform/core/Loop.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/tip/Tip2ViewLang.h"

namespace shell {

TipBase::TipBase(const std::string& symbol) {
  setSpriteInstance(symbol, "Tip2");
  _spriteInstance->setMouseEnabled(false);
  _spriteInstance->setMouseChildren(false);
  m_title = std::dynamic_pointer_cast<platform::TextField>(getChild("_Title"));
  m_content = std::dynamic_pointer_cast<platform::TextField>(getChild("_Content"));
  m_icon = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_Icon"));
  for (const auto& field : {m_title, m_content}) {
    if (field) field->setMouseEnabled(false);
  }
  if (m_icon) m_icon->gotoAndStop(1);
}

TipBase::~TipBase() {
  // The delay's callback holds this object, so it is dropped before the sprite is cleared.
  m_hold.clear();
  baseClear();
}

void TipBase::setOParent(platform::DisplayObjectContainerPtr layer) { m_parent = std::move(layer); }

void TipBase::show(const std::string& title, const std::optional<std::string>& content, int type) {
  if (m_title) m_title->setHtmlText(title);
  if (m_content) m_content->setHtmlText(content.value_or(Tip2ViewLang::TipContent()));
  if (m_icon) m_icon->gotoAndStop(type);
  if (m_parent) m_parent->addChild(_spriteInstance);
  // Placed after the texts and icon are set, since centring reads the sprite's current width and
  // height.
  place();
  // Drops the previous notice's delay, which would otherwise hide this one early.
  m_hold.clear();
  platform::Stage* stage = _spriteInstance->stage();
  // Off the stage there is no loop to time the delay.
  if (stage == nullptr) return;
  m_hold.delay(
      stage->loop(), [this] { hide(); }, HOLD_MS);
}

void TipBase::hide() {
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

void TipBase::reposition(double width, double height) {
  m_width = width;
  m_height = height;
  place();
}

void TipBase::place() {
  // Rounded down to whole pixels: width 1000 and a sprite of 301 give 349.5, so x is 349.
  _spriteInstance->setX(std::floor((m_width - _spriteInstance->width()) / 2));
  _spriteInstance->setY(std::floor((m_height - _spriteInstance->height()) / 2));
}

}  // namespace shell
