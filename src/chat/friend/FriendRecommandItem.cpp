/*
 * Fills one row of the dialog from a FriendInfo record and passes a tap on its button on through
 * onClick. The parts are bound in configBaseUI, which has to run before setData writes to them.
 */
#include "chat/friend/FriendRecommandItem.h"

#include "character/RoleType.h"
#include "chat/friend/FriendRecommand.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace chat {

FriendRecommandItem::FriendRecommandItem() {
  setSpriteInstance("FriendRecommandItem", FriendRecommand::ASSET);
}

FriendRecommandItem::~FriendRecommandItem() { clear(); }

void FriendRecommandItem::configBaseUI() {
  m_name = ui::requirePart<platform::TextField>(*this, "_TxtName");
  m_level = ui::requirePart<platform::TextField>(*this, "_TxtLevel");
  m_sex = ui::requirePart<platform::MovieClip>(*this, "_McSex");
  m_light = ui::requirePart(*this, "_Light");
  m_light->setVisible(false);
  // The cast picks out the parts that can take the pointer at all; a plain display object is
  // skipped.
  for (const auto& part : {platform::DisplayObjectPtr(m_name), platform::DisplayObjectPtr(m_level),
                           platform::DisplayObjectPtr(m_sex), m_light}) {
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(part.get())) {
      interactive->setMouseEnabled(false);
    }
  }
  m_listeners.listen(*ui::requirePart(*this, "_BtnAgree"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // Both checks matter: the row may be tapped before setData gave it a
                       // record, or after the owner has dropped the handler.
                       if (onClick && m_record) onClick(m_record);
                     });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OVER,
                     [this](platform::Event&) { m_light->setVisible(true); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OUT,
                     [this](platform::Event&) { m_light->setVisible(false); });
}

void FriendRecommandItem::setData(const FriendInfoPtr& record) {
  m_record = record;
  m_name->setText(record->name);
  m_level->setText(std::to_string(record->level));
  // Nan is the value compared against for male, so a model of that gender shows frame 1 and any
  // other gender shows frame 2.
  const bool male = character::RoleType::getRoleGender(record->modelId) == character::RoleType::Nan;
  m_sex->gotoAndStop(male ? 1 : 2);
}

void FriendRecommandItem::clear() {
  m_listeners.clear();
  onClick = nullptr;
}

}  // namespace chat
