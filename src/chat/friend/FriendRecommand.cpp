/*
 * Shows recommended players as a scrolling column of rows. configBaseUI() prepares the row layer
 * and scroll bar, setData() rebuilds the rows from the records, and clicks go out through onAddOne
 * and onAddAll. Closing discards the rows, so setData() must run again before the window is next
 * shown with content.
 */
#include "chat/friend/FriendRecommand.h"

#include "chat/friend/FriendRecommandItem.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/DialogBox.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace chat {

FriendRecommand::FriendRecommand() { setSpriteInstance("Win", ASSET); }

FriendRecommand::~FriendRecommand() {
  m_listeners.clear();
  clearItems();
}

platform::DisplayObjectContainerPtr FriendRecommand::content() const {
  // The wrapper is made on the first call and reused, so callers get the same object each time.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FriendRecommand::configBaseUI() {
  TitleWindow::configBaseUI();
  m_frame = ui::requirePart<ui::DialogBox>(*this, "_Win");
  m_listeners.listen(*ui::requirePart(*this, "_Add"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (onAddAll) onAddAll();
                     });
  // The placeholder only marks where the rows start: its position passes to the empty layer that
  // replaces it.
  const auto placeholder = ui::requirePart(*this, "_McItem");
  m_itemLayer = std::make_shared<platform::Sprite>();
  m_itemLayer->setX(placeholder->x());
  m_itemLayer->setY(placeholder->y());
  _spriteInstance->removeChild(placeholder);
  _spriteInstance->addChild(m_itemLayer);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(SHOW_WIDTH);
  m_scroll->setShowHeight(SHOW_HEIGHT);
  m_scroll->setVisibleScrollbar(false);
  _spriteInstance->addChild(m_scroll);
}

void FriendRecommand::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (onClose) onClose();
  clearItems();
}

void FriendRecommand::setTitle(const std::string& title) { m_frame->setText(title); }

std::string FriendRecommand::title() const { return m_frame->text(); }

void FriendRecommand::clearItems() {
  for (const auto& item : m_items) {
    // Each row is cleared and taken off the layer before m_items lets go of it.
    item->clear();
    m_itemLayer->removeChild(item->content());
  }
  m_items.clear();
}

void FriendRecommand::setData(const std::vector<FriendInfoPtr>& records) {
  clearItems();
  m_records = records;
  for (std::size_t i = 0; i < m_records.size(); ++i) {
    auto item = std::make_shared<FriendRecommandItem>();
    item->setData(m_records[i]);
    item->setX(0);
    // Rows are stacked from 0: the third, with i = 2, starts two row heights and two gaps down.
    item->setY(static_cast<double>(i) * (item->height() + ITEM_GAP_Y));
    item->onClick = [this](const FriendInfoPtr& record) {
      // onAddOne is read at the click, so it may be set after the rows are built.
      if (onAddOne) onAddOne(record);
    };
    m_itemLayer->addChild(item->content());
    m_items.push_back(std::move(item));
  }
  // Set after the loop, when the layer already holds its rows.
  m_scroll->setTarget(m_itemLayer);
}

}  // namespace chat
