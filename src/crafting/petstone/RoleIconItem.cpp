/*
 * Shows one team entry as a cell and passes pointer events on to its owner. configBaseUI prepares
 * the picture holder and the marks, so it has to run before setData, which fills both from the
 * entry. The owner's callbacks are read when an event arrives and can therefore be set after the
 * listeners are in place.
 */
#include "crafting/petstone/RoleIconItem.h"

#include "formation/DeployData.h"
#include "items/BoxIconCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace crafting {

namespace {

using Entry = formation::DeployData::TeamEntry;

}  // namespace

RoleIconItem::RoleIconItem(const std::string& asset) { setSpriteInstance("MCRoleIcon", asset); }

RoleIconItem::~RoleIconItem() { m_listeners.clear(); }

void RoleIconItem::configBaseUI() {
  m_holder = std::make_shared<platform::Sprite>();
  // Index 1 when the symbol has children, 0 when it has none, since a child cannot be inserted
  // past the end.
  _spriteInstance->addChildAt(m_holder, std::min<int>(1, _spriteInstance->numChildren()));
  _spriteInstance->setMouseChildren(false);
  ui::requirePart(*this, "_Shine")->setVisible(false);
  ui::requirePart(*this, "_take")->setVisible(false);
  ui::requirePart(*this, "_hang")->setVisible(false);
  const std::pair<const char*, Callback RoleIconItem::*> events[] = {
      {platform::MouseEvent::CLICK, &RoleIconItem::m_onClick},
      {platform::MouseEvent::ROLL_OVER, &RoleIconItem::m_onOver},
      {platform::MouseEvent::ROLL_OUT, &RoleIconItem::m_onOut}};
  for (const auto& [type, member] : events) {
    // The member pointer is copied into the lambda, as the loop variable is gone when the event
    // comes.
    m_listeners.listen(*_spriteInstance, type,
                       [this, member = member](platform::Event&) { raise(this->*member); });
  }
}

void RoleIconItem::raise(const Callback& callback) {
  // A copy runs, so a handler that calls clear does not destroy the function it is in.
  if (const auto run = callback) run(*this);
}

void RoleIconItem::setData(Datum datum) {
  m_data = std::move(datum);
  const auto entry = std::static_pointer_cast<const Entry>(m_data);
  setVisible(entry != nullptr);
  // An empty datum leaves the last picture and mark in the hidden cell; the next entry replaces
  // both.
  if (!entry) return;
  setImage(items::BoxIconCache::getOut(entry->icon, true));
  setTook(entry->take);
}

std::string RoleIconItem::guid() const {
  const auto entry = std::static_pointer_cast<const Entry>(m_data);
  return entry ? entry->id : std::string();
}

void RoleIconItem::setFocus(bool on) { ui::requirePart(*this, "_Shine")->setVisible(on); }
bool RoleIconItem::focus() const { return ui::requirePart(*this, "_Shine")->visible(); }
void RoleIconItem::setTook(bool on) { ui::requirePart(*this, "_take")->setVisible(on); }
void RoleIconItem::setHang(bool on) { ui::requirePart(*this, "_hang")->setVisible(on); }

void RoleIconItem::setImage(const platform::DisplayObjectPtr& picture) {
  m_holder->removeChildren();
  m_image = picture;
  if (picture) m_holder->addChild(picture);
}

void RoleIconItem::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
  m_onOver = nullptr;
  m_onOut = nullptr;
}

}  // namespace crafting
