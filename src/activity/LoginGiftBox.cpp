/*
 * Renders one day and turns its button clicks into callbacks carrying the day's data, the chosen
 * friend or the box itself. setData() refreshes the day number and button states on every call but
 * fills the item slots once, so the tip service and tip sprite have to be set before it. The give
 * button depends on both the day's state and the chosen friend's GUID, so it is evaluated again
 * when either changes. clear() undoes the listeners, tips and callbacks.
 */
#include "activity/LoginGiftBox.h"

#include "activity/LoginGift.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "items/ItemType.h"
#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

using Info = LoginGiftItemInfo;

}  // namespace

LoginGiftBox::LoginGiftBox() { setSpriteInstance("LoginGiftBox", LoginGift::ASSET); }

LoginGiftBox::~LoginGiftBox() {
  m_listeners.clear();
  m_slotListeners.clear();
}

void LoginGiftBox::configBaseUI() {
  m_day = ui::requirePart<platform::TextField>(*this, "_txtDayCount");
  m_get = ui::requirePart<ui::Button>(*this, "_btnGet");
  m_give = ui::requirePart<ui::Button>(*this, "_btnGive");
  m_choose = ui::requirePart<ui::Button>(*this, "_btnChooseFriend");
  m_hadGet = ui::requirePart(*this, "_mcHadGet");
  for (int k = 0; k < SLOT_COUNT; ++k) {
    auto& slot = m_slots[static_cast<std::size_t>(k)];
    slot = ui::requirePart<platform::DisplayObjectContainer>(*this, "_box" + std::to_string(k));
    // The highlight stays hidden until the pointer rolls over the slot.
    ui::requirePart(*slot, "_MCLight")->setVisible(false);
  }
  m_listeners.listen(*m_get, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (m_info && m_onGet) m_onGet(m_info);
  });
  m_listeners.listen(*m_give, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The day number travels with the GUID so that the receiver knows which day's gift is being
    // given.
    if (m_info && m_onGive && !m_friendGuid.empty()) m_onGive(m_friendGuid, m_info->timesId);
  });
  m_listeners.listen(*m_choose, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (m_onChoose) m_onChoose(*this);
  });
}

void LoginGiftBox::enable(ui::Button& button, bool on) {
  button.setMouseEnabled(on);
  ui::setGreyed(button, !on);
}

void LoginGiftBox::setData(const LoginGiftItemInfoPtr& info) {
  m_info = info;
  // Null data leaves the last rendering in place, and the claim and give clicks then do nothing
  // because they test m_info.
  if (!m_info) return;
  m_day->setText(std::to_string(m_info->timesId));
  // The claim button and the claimed mark exclude each other; a day that cannot be claimed yet
  // still shows its button, greyed.
  m_get->setVisible(m_info->getState != Info::STATE_GET_HAD_GET);
  m_hadGet->setVisible(m_info->getState == Info::STATE_GET_HAD_GET);
  enable(*m_get, m_info->getState == Info::STATE_GET_CAN_GET);
  showGive();
  if (!m_filled) fillSlots();
}

void LoginGiftBox::showGive() {
  if (!m_info) return;
  const int state = m_info->giveState;
  m_give->setText(state == Info::STATE_GIVE_HAD_GIVE ? GIVEN : GIVE);
  // Giving needs a friend as well as an open state: in STATE_GIVE_CAN_GIVE with no GUID the
  // chooser works while this button stays grey.
  enable(*m_give, state == Info::STATE_GIVE_CAN_GIVE && !m_friendGuid.empty());
  enable(*m_choose, state == Info::STATE_GIVE_CAN_GIVE);
}

void LoginGiftBox::setChooseFriendTxt(const std::string& name) { m_choose->setText(name); }

void LoginGiftBox::setChooseFriendGuid(const std::string& guid) {
  m_friendGuid = guid;
  showGive();
}

void LoginGiftBox::fillSlots() {
  // Set before the loop so that later calls of setData() do not add a second set of icons and
  // listeners.
  m_filled = true;
  for (int k = 0; k < SLOT_COUNT; ++k) {
    const auto& slot = m_slots[static_cast<std::size_t>(k)];
    // Slots beyond the pack's items are hidden: with three items, _box3 and _box4 disappear. Items
    // past the fifth are not shown.
    if (static_cast<std::size_t>(k) >= m_info->awardList.size()) {
      slot->setVisible(false);
      continue;
    }
    const auto& [itemId, count] = m_info->awardList[static_cast<std::size_t>(k)];
    const int id = std::atoi(itemId.c_str());
    const std::string icon = items::ItemType::field(items::ItemType::getItemInfoById(id), "icon");
    const auto image = ui::Image::create(launcher::URI::goodsIconFile(icon));
    image->setMouseEnabled(false);
    const auto light = ui::requirePart(*slot, "_MCLight");
    const auto num = ui::requirePart<platform::TextField>(*slot, "_txtNum");
    slot->addChildAt(image, slot->getChildIndex(light));  // under the light and the count
    num->setText(count);
    // Icon and count ignore the mouse, leaving the slot itself to receive the roll events.
    num->setMouseEnabled(false);
    m_slotListeners.listen(*slot, platform::MouseEvent::ROLL_OVER,
                           [this, light, id](platform::Event&) {
                             light->setVisible(true);
                             if (!m_itemInfo) return;
                             // The item-info object is shared by all slots, so it has to be loaded
                             // with this slot's item on each roll-over.
                             m_itemInfo->parsePack(id, 1, 0);
                             m_itemInfo->getTipsSprite1("", "");
                           });
    m_slotListeners.listen(*slot, platform::MouseEvent::ROLL_OUT,
                           [light](platform::Event&) { light->setVisible(false); });
    if (m_tip != nullptr && m_tipSprite) {
      // The same sprite is registered for each filled slot; the roll-over above selects whose item
      // it describes.
      m_tip->addTarget(slot, platform::DisplayObjectPtr(m_tipSprite));
    }
  }
}

platform::DisplayObjectContainerPtr LoginGiftBox::slot(int index) const {
  return m_slots.at(static_cast<std::size_t>(index));
}

void LoginGiftBox::clear() {
  m_listeners.clear();
  m_slotListeners.clear();
  if (m_tip != nullptr) {
    for (const auto& slot : m_slots) {
      if (slot) m_tip->removeTarget(slot);
    }
  }
  // The window's callbacks capture its raw pointer, so a box that is still held elsewhere must not
  // keep them.
  m_onGet = nullptr;
  m_onGive = nullptr;
  m_onChoose = nullptr;
}

}  // namespace activity
