/*
 * Builds the login gift window and passes clicks in its day boxes out to the callbacks its owner
 * has set. The first non-empty gift list creates one box per entry, and later lists refill those
 * same boxes. All boxes share one item-info object and one tip sprite. Choosing a friend starts in
 * a box, goes out through the owner's callback and comes back through showFriendList(), after
 * which the picked name and GUID are written into the remembered box. The tip service must be set
 * before the first list, since boxes receive it only when they are created.
 */
#include "activity/LoginGift.h"

#include "activity/LoginGiftBox.h"
#include "activity/LoginGiftFriend.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace activity {

LoginGift::LoginGift() { setSpriteInstance("Win", ASSET); }

LoginGift::~LoginGift() { m_stageListeners.clear(); }

void LoginGift::configBaseUI() {
  TitleWindow::configBaseUI();
  const auto start = ui::requirePart(*this, "_item0");
  const auto area = ui::requirePart(*this, "_scrollbarArea");
  m_pickerPanel = ui::requirePart(*this, "_mcSelectFriend");
  m_info = ui::requirePart<platform::TextField>(*this, "_txtInfo");
  m_boxLayer = std::make_shared<platform::Sprite>();
  m_boxLayer->setX(start->x());
  m_boxLayer->setY(start->y());
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(area->width());
  m_scroll->setShowHeight(area->height());
  m_scroll->setVisibleScrollbar(false);
  // The area only supplies the viewport size, so it leaves the display once its width and height
  // have been read.
  _spriteInstance->removeChild(area);
  ui::placeInstead(*this, "_item0", m_boxLayer);
  // m_pickerPanel keeps the detached panel alive; whether it has a parent is what tells
  // pickerShown() that the picker is open.
  _spriteInstance->removeChild(m_pickerPanel);
  m_picker = std::make_shared<LoginGiftFriend>(m_pickerPanel->width(), m_pickerPanel->height());
  if (const auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(m_pickerPanel))
    panel->addChild(m_picker);
  m_picker->setOnSelectFriend([this](const std::string& name, const std::string& guid) {
    if (m_chosenBox != nullptr) {
      m_chosenBox->setChooseFriendTxt(name);
      m_chosenBox->setChooseFriendGuid(guid);
    }
    // The picker closes after any selection, even when no box is remembered to receive it.
    hidePicker();
  });
  m_itemInfo = std::make_shared<items::ItemInfo>();
  m_tipSprite = m_itemInfo->getTipsSprite1("", "");
  m_content = core::DisplayObjectWrapper::create(_spriteInstance);
}

platform::DisplayObjectContainerPtr LoginGift::content() const { return m_content; }

void LoginGift::updateGiftList(const std::vector<LoginGiftItemInfoPtr>& list) {
  // An empty first list builds nothing, so the next non-empty one still takes this branch.
  if (m_boxes.empty() && !list.empty()) {
    double y = 0;
    for (std::size_t k = 0; k < list.size(); ++k) {
      auto box = std::make_shared<LoginGiftBox>();
      // The tip service and tip sprite must be in place before setData(), which fills the item
      // slots once and registers their tips then.
      box->setTip(m_tip);
      box->setItemInfo(m_itemInfo);
      box->setTipSp(m_tipSprite);
      box->setOnGetGift([this](const LoginGiftItemInfoPtr& info) {
        if (const auto callback = m_onGet) callback(info);
      });
      box->setOnGiveToFriend([this](const std::string& guid, int day) {
        if (const auto callback = m_onGive) callback(guid, day);
      });
      box->setOnShowFriendList([this](LoginGiftBox& chosen) {
        if (const auto callback = m_onShowFriends) callback(chosen.data(), chosen);
      });
      box->Instance()->setY(y);
      m_boxLayer->addChild(box->Instance());
      m_boxes.push_back(box);
      box->setData(list[k]);
      // The height is read after setData(), so hidden or filled slots are already settled. With
      // boxes 100 high the tops fall at 0, 105 and 210.
      y += box->Instance()->height() + BOX_GAP;
    }
    m_scroll->setTarget(m_boxLayer);
    return;
  }
  for (std::size_t k = 0; k < m_boxes.size(); ++k) {
    // The number of boxes stays as first built: a shorter list or a null entry hides its box, and
    // entries past the last box are not shown.
    const bool has = k < list.size() && list[k];
    m_boxes[k]->setVisible(has);
    if (has) m_boxes[k]->setData(list[k]);
  }
}

void LoginGift::updateFriendList(const std::vector<chat::FriendInfoPtr>& friends) {
  m_picker->updateFriendList(friends);
}

void LoginGift::setInfoStr(const std::string& text) { m_info->setText(text); }

bool LoginGift::pickerShown() const { return m_pickerPanel->parent() != nullptr; }

void LoginGift::showFriendList(const LoginGiftItemInfoPtr&, LoginGiftBox& box) {
  m_chosenBox = &box;
  if (!pickerShown()) _spriteInstance->addChild(m_pickerPanel);  // above the days
  // Reopening for another box must not leave two listeners on the stage.
  m_stageListeners.clear();
  platform::Stage* stage = _spriteInstance->stage();
  if (stage == nullptr) return;
  m_stageListeners.listen(*stage, platform::MouseEvent::MOUSE_DOWN, [this](platform::Event& e) {
    const auto* target = dynamic_cast<const platform::DisplayObject*>(e.target());
    const auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(m_pickerPanel);
    // A press on a friend row counts as inside, so the panel stays up until the row's click
    // arrives and makes the selection.
    const bool inside =
        target != nullptr && panel && (target == panel.get() || panel->contains(target));
    if (!inside && pickerShown()) hidePicker();
  });
}

void LoginGift::hidePicker() {
  m_stageListeners.clear();
  if (pickerShown()) _spriteInstance->removeChild(m_pickerPanel);
}

void LoginGift::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The local copy keeps the callable alive even if the callback replaces m_onClose while it runs.
  if (const auto callback = m_onClose) callback();
}

void LoginGift::clear() {
  m_stageListeners.clear();
  for (const auto& box : m_boxes) box->clear();
  m_boxes.clear();
  // This raw pointer refers to a box the window owned until the vector was emptied, so it must not
  // outlive that.
  m_chosenBox = nullptr;
  if (m_picker) m_picker->clear();
  if (m_scroll) m_scroll->setTarget(nullptr);
  if (m_itemInfo) m_itemInfo->dispose();
  baseClear();
}

}  // namespace activity
