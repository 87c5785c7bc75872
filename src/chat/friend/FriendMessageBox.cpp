/*
 * Draws the unread-message box and animates its entry. configBaseUI() builds the text field, timer
 * and button listeners; setMsg() fills the text and starts the timer, and onTick() fades the box
 * in while raising it. hide() undoes this and takes the box off its parent, which
 * FriendMessage::msg() requires before it accepts another line. m_risen records the climb so that
 * FriendMessage can reposition the box without losing it.
 */
#include "chat/friend/FriendMessageBox.h"

#include "chat/ChatDataChange.h"
#include "chat/PrivateLine.h"
#include "chat/friend/FriendMessage.h"
#include "core/mvc/window/View.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/RichTextField.h"
#include "platform/text/TextField.h"
#include "ui/ChatField.h"
#include "ui/Image.h"

namespace chat {

namespace {

constexpr double kTextX = 70;
constexpr double kTextY = 15;
constexpr double kTextWidth = 150;
constexpr double kTextHeight = 70;
constexpr double kHeadX = 2;
constexpr double kHeadY = 2;

}  // namespace

FriendMessageBox::FriendMessageBox() { setSpriteInstance("MessageBox", ASSET); }

FriendMessageBox::~FriendMessageBox() = default;

// Has to run before any other method: hide() and setMsg() use m_text and m_timer unchecked, and
// FriendMessage hides the box right after making it.
void FriendMessageBox::configBaseUI() {
  m_text = std::make_shared<platform::RichTextField>(
      [](const std::string& src) { return ui::ChatField::createCountenance(src); });
  m_text->setX(kTextX);
  m_text->setY(kTextY);
  m_text->setSize(kTextWidth, kTextHeight);
  m_text->setPlaceholderMargin(1);
  m_text->setMouseEnabled(false);
  m_text->setMouseChildren(false);
  const auto& field = m_text->textField();
  platform::TextFormat format;
  format.font = "宋体";
  format.size = 13;
  format.leading = 1;
  format.color = 0xFFFFFF;
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  field->setMouseWheelEnabled(false);
  _spriteInstance->addChild(m_text);
  _spriteInstance->setAlpha(0);
  m_timer = std::make_unique<platform::Timer>(core::View::getInstance().stage()->loop(), TICK_MS);
  m_listeners.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { onTick(); });
  // The table holds the addresses of the callback members, not their values, so a callback set
  // after this point is still found when the button is clicked.
  const std::pair<const char*, std::function<void()>*> buttons[] = {
      {"_add", &m_onAdd}, {"_open", &m_onOpen}, {"_ignore", &m_onIgnore}};
  for (const auto& [name, callback] : buttons) {
    if (const auto button = getChild(name)) {
      // The init-capture copies the pointer under its own name, since C++17 does not let a lambda
      // capture a structured binding directly.
      m_listeners.listen(*button, platform::MouseEvent::CLICK,
                         [callback = callback](platform::Event&) {
                           if (*callback) (*callback)();
                         });
    }
  }
}

bool FriendMessageBox::sliding() const { return m_timer->running(); }

void FriendMessageBox::setMsg(const PrivateLine& line) {
  m_player = line.id;
  const NoticeChatText shown = ChatDataChange::changeData(line);
  // Text is appended to what the field holds; hide() is what empties it between notices.
  m_text->appendXml(shown.titleXml);
  m_text->appendXml(shown.xmlInfo);
  // The phase stays SLIDING after the timer has stopped, until hide() resets it; sliding() follows
  // the timer itself.
  m_phase = SLIDING;
  m_risen = 0;
  if (!m_timer->running()) {
    setVisible(true);
    m_timer->start();
  }
}

void FriendMessageBox::setCount(std::size_t count) {
  const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_num"));
  const auto text =
      holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("num"))
             : nullptr;
  if (text) text->setText(std::to_string(count));
}

void FriendMessageBox::setHead(const std::string& url) {
  if (url.empty() || url == m_headUrl) return;
  const auto holder =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_McIcon"));
  const auto spot = holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                                 holder->getChildByName("_Icon"))
                           : nullptr;
  // Returning before m_headUrl is set lets a later call with the same address try again.
  if (!spot) return;
  if (m_head) {
    m_head->clearThis();
    spot->removeChild(m_head);
  }
  m_headUrl = url;
  m_head = ui::Image::create(url, true);
  m_head->setX(kHeadX);
  m_head->setY(kHeadY);
  spot->addChild(m_head);
}

void FriendMessageBox::hide() {
  _spriteInstance->setAlpha(0);
  setVisible(false);
  m_text->clear();
  m_timer->stop();
  m_phase = IDLE;
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

// From alpha 0 the ticks give 0.4, 0.8 and 1.2; the fourth sets exactly 1 and stops the timer.
// That tick still moves the box, so a full slide is four steps of 15 px, or 60 px, unless y
// reaches mostEndPoint earlier.
void FriendMessageBox::onTick() {
  if (_spriteInstance->alpha() < 1) {
    _spriteInstance->setAlpha(_spriteInstance->alpha() + FriendMessage::alphaSpeed);
  } else {
    _spriteInstance->setAlpha(1);
    m_timer->stop();
  }
  if (y() > FriendMessage::mostEndPoint) {
    setY(y() - FriendMessage::smSpeed);
    m_risen += FriendMessage::smSpeed;
  }
}

}  // namespace chat
