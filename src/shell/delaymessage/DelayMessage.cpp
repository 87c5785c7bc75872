/*
 * Lays out the corner messages as a row of buttons that enter from below and leave upward. A new
 * button joins the shown list while there is room, else the waiting list; a tap or a clear moves
 * shown buttons to the leaving list. List changes only set target places in layoutRow, which also
 * starts the timer; onTimer applies them and stops once nothing is leaving. init must run before
 * messages are added, because without the timer new buttons stay transparent. A button dropped for
 * good must first go through release.
 */
#include "shell/delaymessage/DelayMessage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/mvc/window/View.h"
#include "core/utils/FontUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/alert/IAlert.h"
#include "shell/delaymessage/DelayNotifyType.h"
#include "shell/tip/ITip.h"

namespace shell {

namespace {

constexpr std::uint32_t kTipColor = 0xFFFFFF;
constexpr double kTipFirstLine = 22;
constexpr double kTipNextLine = 16;
constexpr double kTipFontSize = 12;
constexpr double kTipLeading = 2;

platform::DisplayObjectContainerPtr asContainer(const platform::DisplayObjectPtr& object) {
  return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object);
}

}  // namespace

DelayMessage::DelayMessage(platform::Stage& stage) : m_loop(stage.loop()) {
  setSpriteInstance("DelayMessage", ASSET);
  _Container = asContainer(getChild("_Container"));
  _ClearCurrentMessage = asContainer(getChild("_ClearCurrentMessage"));
  if (_Container) addChild(_Container);
}

// Only the tap listeners: the hover-tip service may be gone already at the end of the run.
DelayMessage::~DelayMessage() {
  // The leaving list needs no pass here: each caller of leaveRow runs release first, which has
  // already cleared the listener.
  for (const auto* list : {&_aryShowMessage, &_aryHideMessage}) {
    for (const auto& button : *list) button->clickListener.clear();
  }
}

void DelayMessage::init() {
  _timer = std::make_unique<platform::Timer>(m_loop, TIMER_MS);
  m_listeners.listen(*_timer, platform::Timer::TIMER, [this](platform::Event&) { onTimer(); });
  // This takes only the sprite and the container themselves out of mouse handling; the message
  // buttons inside still get clicks.
  _spriteInstance->setMouseEnabled(false);
  if (_Container) _Container->setMouseEnabled(false);
  if (!_ClearCurrentMessage) return;
  _ClearCurrentMessage->setVisible(false);
  _ClearCurrentMessage->setMouseEnabled(false);
  _ClearCurrentMessage->setMouseChildren(false);
  if (const auto button = _ClearCurrentMessage->getChildByName("_Btn")) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { clearAll(); });
  }
}

void DelayMessage::reposition(double width, double height) {
  // The row is centred from a stage width of 870 upward: a width of 1000 gives 250, while 800
  // would give 150 and is held at 185.
  setX(std::max<double>(MIN_X, (width - WIDTH) / 2));
  setY(height - BOTTOM_OFFSET);
}

void DelayMessage::addMessage(const DelayMessageRecord& record) {
  // Any message but mail is dropped when its text equals that of a friend request still shown or
  // waiting. Leaving buttons do not count, so a tapped request can come back.
  if (record.id != DelayNotifyType::Mail && hasFriendRequest(record.message)) return;
  auto display = core::View::getInstance().getAssetsObject(ASSET, "PlayerMessageBtn");
  if (!display) return;
  auto button = std::make_shared<PlayerMessageBtn>(std::move(display));
  button->id = record.id;
  button->index = record.index;
  button->flags = record.flags;
  button->clickCallBack = record.clickCallBack;
  button->message = record.message;
  if (static_cast<int>(_aryShowMessage.size()) < MAX_SHOW) {
    enterRow(button);
    layoutRow();
  } else {
    _aryHideMessage.push_back(button);
  }
  // The hook may still replace flags and callback, since onTap reads them only at the tap. The tip
  // is made afterwards, from the message as the hook left it.
  if (_specialDelayMessage) _specialDelayMessage(*button);
  // The button owns both its display and its listener scope, so a shared pointer kept in the
  // listener would keep the button alive through itself.
  const auto onClick = [this, weak = std::weak_ptr<PlayerMessageBtn>(button)](platform::Event&) {
    if (const auto tapped = weak.lock()) onTap(tapped);
  };
  button->clickListener.listen(*button->display, platform::MouseEvent::CLICK, onClick);
  if (_tip != nullptr) _tip->addTarget(button->display, tipField(button->message));
}

bool DelayMessage::hasFriendRequest(const std::string& text) const {
  const auto same = [&text](const PlayerMessageBtnPtr& button) {
    return button->id == DelayNotifyType::AddFriend && button->message == text;
  };
  return std::any_of(_aryShowMessage.begin(), _aryShowMessage.end(), same) ||
         std::any_of(_aryHideMessage.begin(), _aryHideMessage.end(), same);
}

// Picks the x the button will have in the grown row, so that layoutRow only has to lift it. With 3
// shown, n is 4, the start is floor((500 - 280) / 2) = 110 and x is 110 + 70 * 3 = 320.
void DelayMessage::enterRow(const PlayerMessageBtnPtr& button) {
  const int n = static_cast<int>(_aryShowMessage.size()) + 1;
  enterAt(button, std::floor((WIDTH - _intBtnSpace * n) / 2.0) + _intBtnSpace * (n - 1));
}

void DelayMessage::enterAt(const PlayerMessageBtnPtr& button, double x) {
  _aryShowMessage.push_back(button);
  button->display->setX(x);
  button->display->setY(ENTER_Y);
  button->display->setAlpha(0);
  if (_Container) _Container->addChild(button->display);
}

void DelayMessage::layoutRow() {
  const int n = static_cast<int>(_aryShowMessage.size());
  const double start = std::floor((WIDTH - _intBtnSpace * n) / 2.0);
  for (int i = 0; i < n; ++i) {
    _aryShowMessage[i]->offsetX = start + _intBtnSpace * i;
    _aryShowMessage[i]->offsetY = 0;
  }
  if (_ClearCurrentMessage) {
    const bool offered = n >= CLEAR_FROM;
    _ClearCurrentMessage->setVisible(offered);
    _ClearCurrentMessage->setMouseEnabled(offered);
    _ClearCurrentMessage->setMouseChildren(offered);
  }
  if (_timer && !_timer->running()) _timer->start();
}

void DelayMessage::onTimer() {
  for (const auto& button : _aryShowMessage) {
    button->display->setX(button->offsetX);
    button->display->setY(button->offsetY);
    button->display->setAlpha(1);
  }
  // A copy: finished buttons leave the list during the walk.
  const std::vector<PlayerMessageBtnPtr> leaving = _aryRemoveMessage;
  // A button leaving from y 0 turns transparent on the first tick, rises one pixel a tick and is
  // taken out on the 31st, after about 310 ms. The timer keeps running until then.
  for (const auto& button : leaving) {
    button->display->setAlpha(0);
    if (button->display->y() > LEAVE_Y) {
      button->display->setY(button->display->y() - 1);
      continue;
    }
    std::erase(_aryRemoveMessage, button);
    if (_Container && _Container->contains(button->display)) {
      _Container->removeChild(button->display);
    }
  }
  if (_aryRemoveMessage.empty()) _timer->stop();
}

void DelayMessage::onTap(const PlayerMessageBtnPtr& button) {
  // The box is shared between messages, so its labels are set back first; otherwise those of an
  // earlier message would remain.
  if (_dialog != nullptr) {
    _dialog->setYesLabel(AlertViewLang::Confirm());
    _dialog->setNoLabel(AlertViewLang::Cancel());
  }
  if (button->flags == PlayerMessageBtn::NO_BOX) {
    // The callback may itself take this button out, for example through clearMailMsg.
    // removeMessage then finds it in neither list and does not queue it to leave twice.
    if (const auto callback = button->clickCallBack) callback(0);
  } else if (_dialog != nullptr) {
    if (button->noLabel) _dialog->setNoLabel(*button->noLabel);
    if (button->yesLabel) _dialog->setYesLabel(*button->yesLabel);
    _dialog->show(button->message, static_cast<unsigned>(button->flags), button->clickCallBack);
  }
  removeMessage(button);
}

void DelayMessage::release(PlayerMessageBtn& button) {
  button.clickListener.clear();
  if (_tip != nullptr) _tip->removeTarget(button.display);
}

void DelayMessage::leaveRow(const PlayerMessageBtnPtr& button) {
  std::erase(_aryShowMessage, button);
  button->offsetY = LEAVE_Y;
  _aryRemoveMessage.push_back(button);
}

void DelayMessage::removeMessage(const PlayerMessageBtnPtr& button) {
  release(*button);
  if (std::find(_aryShowMessage.begin(), _aryShowMessage.end(), button) != _aryShowMessage.end()) {
    leaveRow(button);
  } else {
    std::erase(_aryHideMessage, button);
  }
  if (!_aryHideMessage.empty() && static_cast<int>(_aryShowMessage.size()) < MAX_SHOW) {
    const PlayerMessageBtnPtr next = _aryHideMessage.front();
    _aryHideMessage.erase(_aryHideMessage.begin());
    enterRow(next);
  }
  layoutRow();
}

void DelayMessage::clearAll() {
  const std::vector<PlayerMessageBtnPtr> shown = _aryShowMessage;
  for (const auto& button : shown) {
    release(*button);
    leaveRow(button);
  }
  // The row is empty now, so places are counted for the whole batch at once and match what
  // layoutRow gives: 3 waiting buttons enter at 145, 215 and 285.
  const int k = std::min<int>(MAX_SHOW, static_cast<int>(_aryHideMessage.size()));
  const double start = std::floor((WIDTH - _intBtnSpace * k) / 2.0);
  for (int i = 0; i < k; ++i) {
    const PlayerMessageBtnPtr next = _aryHideMessage.front();
    _aryHideMessage.erase(_aryHideMessage.begin());
    enterAt(next, start + _intBtnSpace * i);
  }
  layoutRow();
}

void DelayMessage::clearMailMsg() {
  const auto isMail = [](const PlayerMessageBtnPtr& button) {
    return button->id == DelayNotifyType::Mail;
  };
  // Waiting buttons are not in the container yet, so releasing and erasing them is enough; shown
  // ones must pass through the leaving list to be removed from it.
  for (const auto& button : _aryHideMessage) {
    if (isMail(button)) release(*button);
  }
  std::erase_if(_aryHideMessage, isMail);
  const std::vector<PlayerMessageBtnPtr> shown = _aryShowMessage;
  for (const auto& button : shown) {
    if (!isMail(button)) continue;
    release(*button);
    leaveRow(button);
  }
  layoutRow();
}

platform::DisplayObjectPtr DelayMessage::tipField(const std::string& html) const {
  auto field = std::make_shared<platform::TextField>();
  field->setSelectable(false);
  field->setTextColor(kTipColor);
  field->setAutoSize(platform::TextFieldAutoSize::Left);
  field->setHtmlText(html);
  if (field->width() > TIP_WIDTH) {
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(TIP_WIDTH);
  }
  field->setAutoSize(platform::TextFieldAutoSize::None);
  // The line count is read after wrapping is set: 3 lines give 22 + 16 * 2 = 54.
  field->setHeight(kTipFirstLine + kTipNextLine * (field->numLines() - 1));
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.size = kTipFontSize;
  format.leading = kTipLeading;
  field->setTextFormat(format);
  return field;
}

}  // namespace shell
