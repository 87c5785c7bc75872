/*
 * Lists message lines as rows stacked in a layer that the scroll bar clips. An update first moves
 * the shown rows to the pool, then takes rows back from it and makes new ones only when it runs
 * out, so the row objects outlive a change of list.
 */
#include "home/MsgWin.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "home/MsgItem.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace home {

MsgWin::MsgWin() { setSpriteInstance("MC", ASSET); }

MsgWin::~MsgWin() = default;

void MsgWin::configBaseUI() {
  TitleWindow::configBaseUI();
  m_none = ui::requirePart(*this, "_TxtNone");
  if (const auto text = std::dynamic_pointer_cast<platform::TextField>(m_none)) {
    text->setMouseEnabled(false);
  }
  m_layer = std::make_shared<platform::Sprite>();
  m_layer->setMouseChildren(false);
  m_layer->setX(m_none->x());
  m_layer->setY(m_none->y());
  _spriteInstance->addChild(m_layer);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(SHOW_WIDTH);
  m_scroll->setShowHeight(SHOW_HEIGHT);
  m_scroll->setVisibleScrollbar(false);
  m_scroll->setTarget(m_layer);
}

platform::DisplayObjectContainerPtr MsgWin::content() const {
  // Made on first use and kept, so that adding and centring the window work on the same object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void MsgWin::update(const std::deque<std::string>& lines) {
  for (const auto& row : m_rows) {
    m_layer->removeChild(row->Instance());
    m_pool.push_back(row);
  }
  m_rows.clear();
  m_none->setVisible(lines.empty());
  double y = 0;
  for (const std::string& line : lines) {
    std::shared_ptr<MsgItem> row;
    if (m_pool.empty()) {
      row = std::make_shared<MsgItem>();
    } else {
      row = m_pool.back();
      m_pool.pop_back();
    }
    row->setLine(line);
    row->setY(y);
    // The next row starts where this one ends, so the text must be set before the height is read.
    y += row->height();
    m_layer->addChild(row->Instance());
    m_rows.push_back(row);
  }
  m_scroll->setTarget(m_layer);
}

void MsgWin::clear() {
  m_onClose = nullptr;
  baseClear();
}

void MsgWin::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // Runs a copy, since the callback may lead to `clear()`, which empties `m_onClose` while it is
  // still being called.
  if (const auto callback = m_onClose) callback();
}

}  // namespace home
