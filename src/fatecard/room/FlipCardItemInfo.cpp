/*
 * Shows one prize line by looking up its three parts once and then only switching their text,
 * frame or visibility.
 */
#include "fatecard/room/FlipCardItemInfo.h"

#include "fatecard/room/MingPaiRoom.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace fatecard {

FlipCardItemInfo::FlipCardItemInfo() { setSpriteInstance("ItemInfo", MingPaiRoom::ASSET); }

FlipCardItemInfo::~FlipCardItemInfo() = default;

void FlipCardItemInfo::configBaseUI() {
  m_name = ui::requirePart<platform::TextField>(*this, "_name");
  m_check = ui::requirePart<platform::MovieClip>(*this, "_check");
  m_need = ui::requirePart(*this, "_McIsNeed");
  // A new line starts as not won and not needed.
  m_check->gotoAndStop(2);
  m_need->setVisible(false);
  // The line takes mouse events as a whole, with none going to its parts.
  _spriteInstance->setMouseChildren(false);
}

void FlipCardItemInfo::name(const std::string& html) { m_name->setHtmlText(html); }

void FlipCardItemInfo::check(bool won) { m_check->gotoAndStop(won ? 1 : 2); }

void FlipCardItemInfo::isNeed(bool needed) { m_need->setVisible(needed); }

// Takes the line off its parent and keeps its parts; calling it again while detached does nothing.
void FlipCardItemInfo::clear() {
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

}  // namespace fatecard
