/*
 * Runs one item of the team strip, filled by setData and emptied by clean. A tap anywhere on the
 * sprite goes to onTap, which chooses by the public hasRole flag. clean resets that flag but
 * setData does not raise it, so the owner must set it for taps to report the unit. The lock is
 * separate state that neither of the two touches.
 */
#include "role/RoleTeamItem.h"

#include "core/protocols/DataUtils.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace role {

RoleTeamItem::RoleTeamItem(int position) : index(position) {
  setSpriteInstance("RoleTeamItem", ASSET);
}

RoleTeamItem::~RoleTeamItem() = default;

void RoleTeamItem::configBaseUI() {
  m_state = ui::requirePart(*this, "_state");
  m_lockMark = ui::requirePart(*this, "_lock");
  m_name = ui::requirePart<ui::Label>(*this, "_name");
  m_level = ui::requirePart<ui::Label>(*this, "_level");
  // clean leaves the lock mark alone, so it is hidden here to match m_lock, which starts false.
  m_lockMark->setVisible(false);
  clean();
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { onTap(); });
}

void RoleTeamItem::clean() {
  m_state->setVisible(false);
  m_name->setText("");
  m_level->setText("");
  if (m_picture && m_picture->parent()) m_picture->parent()->removeChild(m_picture);
  m_picture = nullptr;
  m_type = 0;
  m_guid = core::DataUtils::GUID_INVALID;
  hasRole = false;
}

void RoleTeamItem::setData(int type, const std::string& guid, const std::string& name,
                           std::int64_t level, bool battleState,
                           const platform::DisplayObjectPtr& picture) {
  m_name->setText(name);
  m_level->setText(std::to_string(level));
  m_state->setVisible(battleState);
  m_type = type;
  m_guid = guid;
  // The old picture goes first so that refilling does not stack two; a null picture leaves the
  // item without one.
  if (m_picture && m_picture->parent()) m_picture->parent()->removeChild(m_picture);
  m_picture = picture;
  // Under the marks, the labels and the lock.
  if (m_picture) _spriteInstance->addChildAt(m_picture, 1);
}

void RoleTeamItem::setLock(bool on) {
  m_lock = on;
  m_lockMark->setVisible(on);
}

// A unit wins over the lock, and an unlocked item without a unit ignores the tap. The callback is
// copied first, so it stays alive even if its handler replaces it.
void RoleTeamItem::onTap() {
  if (hasRole) {
    if (const auto callback = m_click) callback(m_type, m_guid);
  } else if (m_lock) {
    if (const auto callback = _onUnLock) callback(index);
  }
}

}  // namespace role
