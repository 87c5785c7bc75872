/*
 * Builds the customer-service window and turns its clicks into the send and close callbacks set by
 * its owner; it makes no requests itself. configBaseUI() finds the children, wires the buttons and
 * creates the scroll bar and list layer, so it has to run before updateMyMsg(). The chosen kind
 * lives in m_kind, which choose() keeps in step with the four radio buttons.
 */
#include "shell/customerservice/SendBug.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/mvc/window/Layout.h"
#include "core/utils/FilterUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/customerservice/SendBugItem.h"
#include "ui/ClickItem.h"
#include "ui/ScrollBar.h"

namespace shell {

const std::array<const char*, 4> SendBug::KIND_BUTTONS = {"_bug", "_complaint", "_suggest",
                                                          "_other"};

SendBug::SendBug() { setSpriteInstance("Win", "SendBug"); }

SendBug::~SendBug() = default;

// The wrapper is cached, so repeated calls return the same object.
platform::DisplayObjectContainerPtr SendBug::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void SendBug::configBaseUI() {
  TitleWindow::configBaseUI();
  for (std::size_t kind = 0; kind < KIND_BUTTONS.size(); ++kind) {
    m_kindButtons[kind] = std::dynamic_pointer_cast<ui::ClickItem>(getChild(KIND_BUTTONS[kind]));
  }
  m_btnSend = getChild("_btnSend");
  m_btnCancel = getChild("_btnCancel");
  m_txtInput = std::dynamic_pointer_cast<platform::TextField>(getChild("_txtInput"));
  m_txtNone = getChild("_txtNone");

  double areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
  // The area child only marks a place: its position and size are taken over for the list, then it
  // is removed. Without it the list sits at 0, 0 with a visible area of zero size.
  if (const auto area = getChild("_mcArea")) {
    areaX = area->x();
    areaY = area->y();
    areaWidth = area->width();
    areaHeight = area->height();
    _spriteInstance->removeChild(area);
  }
  if (m_txtInput) {
    m_txtInput->setText("");
    m_txtInput->setMaxChars(MAX_QUESTION_CHARS);
  }

  m_scrollBar = ui::ScrollBar::create();
  m_scrollBar->setShowWidth(areaWidth);
  m_scrollBar->setShowHeight(areaHeight);
  m_scrollBar->setVisibleScrollbar(false);

  if (m_btnSend) {
    m_listeners.listen(*m_btnSend, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // The local copy keeps the callable alive if the call replaces m_onSend or releases this
      // window.
      if (const SendCallback callback = m_onSend) {
        callback(m_kind, m_txtInput ? m_txtInput->text() : std::string());
      }
    });
  }
  if (m_btnCancel) {
    m_listeners.listen(*m_btnCancel, platform::MouseEvent::CLICK, [this](platform::Event&) {
      if (const auto callback = m_onClose) callback();
    });
  }
  for (std::size_t kind = 0; kind < m_kindButtons.size(); ++kind) {
    if (!m_kindButtons[kind]) continue;
    // Kept in a scope of their own, so clear() can drop these handlers without touching those of
    // send and cancel.
    m_radioListeners.listen(*m_kindButtons[kind], platform::MouseEvent::CLICK,
                            [this, kind](platform::Event&) { choose(static_cast<int>(kind)); });
  }
  // Makes the check marks agree with m_kind from the start.
  choose(TYPE_BUG);

  m_listLayer = std::make_shared<platform::Sprite>();
  m_listLayer->setX(areaX);
  m_listLayer->setY(areaY);
  _spriteInstance->addChild(m_listLayer);
}

void SendBug::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may release this layout.
  if (const auto callback = m_onClose) callback();
}

// The tapped button has toggled itself already; this leaves exactly the chosen one checked.
void SendBug::choose(int kind) {
  m_kind = kind;
  for (std::size_t i = 0; i < m_kindButtons.size(); ++i) {
    // Tapping a button that is already checked toggles it off first; this checks it again, so the
    // group never ends up with no choice.
    if (m_kindButtons[i]) m_kindButtons[i]->setChecked(static_cast<int>(i) == kind);
  }
}

void SendBug::updateMyMsg(const std::vector<std::string>& rows) {
  setVisibleTextNone(rows.empty());
  removeRows();
  double y = 0;
  for (const std::string& text : rows) {
    auto item = core::Layout::getInstance().createLayoutObject<SendBugItem>(false);
    // The text comes first because the row's height depends on it. Rows 40 and 60 high are placed
    // at 0 and 45, and a third would follow at 110.
    item->setText(text);
    item->setY(y);
    y += item->height() + ROW_GAP;
    m_listLayer->addChild(item->content());
    m_rows.push_back(std::move(item));
  }
  m_scrollBar->setTarget(m_listLayer);
}

// Each row is taken off the layer while it still holds the sprite that was added, and only then
// cleared. Running it again on an empty list does nothing.
void SendBug::removeRows() {
  for (const auto& item : m_rows) {
    m_listLayer->removeChild(item->content());
    item->clear();
  }
  m_rows.clear();
}

void SendBug::cleanTextInput() {
  if (m_txtInput) m_txtInput->setText("");
}

void SendBug::setEnableBtnSend(bool on) {
  // Mouse input belongs to InteractiveObject, while m_btnSend is held as a plain display object;
  // one that is not interactive is left alone.
  const auto button = std::dynamic_pointer_cast<platform::InteractiveObject>(m_btnSend);
  if (!button) return;
  button->setMouseEnabled(on);
  button->setFilters(on ? std::vector<platform::BitmapFilterPtr>{}
                        : core::FilterUtils::grayFilterArr());
}

void SendBug::setVisibleTextNone(bool on) {
  if (m_txtNone) m_txtNone->setVisible(on);
}

void SendBug::clear() {
  baseClear();
  removeRows();
  m_radioListeners.clear();
}

}  // namespace shell
