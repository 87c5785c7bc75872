/*
 * Shows the friends as a scrolled column of clickable rows and reports the clicked one's name and
 * GUID. Each update discards the old rows and builds new ones, and clear() does the same teardown
 * for updates and for destruction.
 */
#include "activity/LoginGiftFriend.h"

#include "activity/LoginGift.h"
#include "core/mvc/window/View.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace activity {

LoginGiftFriend::LoginGiftFriend(double width, double height)
    : m_width(width), m_height(height), m_rowLayer(std::make_shared<platform::Sprite>()) {
  // The rows stand inside the panel's frame.
  m_rowLayer->setX(FRAME_WIDTH / 2);
  // Half the frame on each side matches the full frame size taken off the scroll area below.
  m_rowLayer->setY(FRAME_HEIGHT / 2);
  addChild(m_rowLayer);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(m_width - FRAME_WIDTH);
  m_scroll->setShowHeight(m_height - FRAME_HEIGHT);
  m_scroll->setVisibleScrollbar(false);
}

LoginGiftFriend::~LoginGiftFriend() { clear(); }

void LoginGiftFriend::updateFriendList(const std::vector<chat::FriendInfoPtr>& friends) {
  clear();
  double y = 0;
  for (const chat::FriendInfoPtr& entry : friends) {
    // A null entry is skipped before y advances, so it leaves no gap.
    if (!entry) continue;
    const auto row = std::dynamic_pointer_cast<platform::Sprite>(
        core::View::getInstance().getAssetsObject(LoginGift::ASSET, "FriendBox"));
    const auto light = ui::requirePart(*row, "_Light");
    const auto name = ui::requirePart<platform::TextField>(*row, "_Name");
    light->setVisible(false);
    name->setText(entry->name);
    // Keeps the name text from taking the mouse events meant for the row.
    name->setMouseEnabled(false);
    row->setY(y);
    y += row->height() + ROW_GAP;
    m_listeners.listen(*row, platform::MouseEvent::ROLL_OVER,
                       [light](platform::Event&) { light->setVisible(true); });
    m_listeners.listen(*row, platform::MouseEvent::ROLL_OUT,
                       [light](platform::Event&) { light->setVisible(false); });
    m_listeners.listen(*row, platform::MouseEvent::CLICK,
                       [this, shown = entry->name, guid = entry->guid](platform::Event&) {
                         if (const auto callback = m_onSelect) callback(shown, guid);
                       });
    m_rowLayer->addChild(row);
    m_rows.push_back(row);
  }
  m_scroll->setTarget(m_rowLayer);
}

void LoginGiftFriend::clear() {
  // Listeners go first, while the rows they are attached to still exist.
  m_listeners.clear();
  if (m_scroll) m_scroll->setTarget(nullptr);
  while (m_rowLayer->numChildren() > 0) m_rowLayer->removeChildAt(0);
  m_rows.clear();
}

}  // namespace activity
