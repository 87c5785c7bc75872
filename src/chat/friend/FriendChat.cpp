/*
 * Runs one private chat window between its view and the player's input. init() must come first,
 * because it creates the input and the history field that sending, counting and getChatData() use
 * unchecked. Typed text leaves through the onSendChat callback and is not added to the history
 * here; lines appear only when getChatData() is called. getPlayerInfo() sets the partner that
 * sends and button callbacks refer to, and clear() cuts the window loose before it is released.
 */
#include "chat/friend/FriendChat.h"

#include "chat/ChatTipEnum.h"
#include "chat/FaceBox.h"
#include "chat/PrivateLine.h"
#include "core/mvc/window/View.h"
#include "core/utils/FontUtils.h"
#include "core/utils/Lang.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"
#include "shell/tip/ITip.h"
#include "ui/ChatField.h"
#include "ui/Image.h"
#include "ui/ScrollBar.h"

namespace chat {

namespace {

constexpr double kHeadX = 2;
constexpr double kHeadY = 2;
constexpr int kInputSize = 20;
constexpr int kHistorySize = 20;
constexpr const char* kButtons[] = {"_PersonData", "_AddFriend", "_DeleteFriend",
                                    "_BlackList",  "_SendMsg",   "_BtnEip"};

}  // namespace

FriendChat::FriendChat() { setSpriteInstance("FriendChat", ASSET); }

FriendChat::~FriendChat() = default;

// Null both when the child is missing and when it is no text field, so callers test the result.
platform::TextFieldPtr FriendChat::textChild(const std::string& name) const {
  return std::dynamic_pointer_cast<platform::TextField>(getChild(name));
}

void FriendChat::init() {
  if (const auto gm = getChild("_GmInfo")) gm->setVisible(false);
  m_input = std::make_shared<platform::TextField>();
  // The movie's area shapes only mark position and size: their bounds are read first, then the
  // shapes are removed and the real fields take their place.
  if (const auto area = getChild("_mcArea1")) {
    m_input->setX(area->x());
    m_input->setY(area->y());
    m_input->setWidth(area->width());
    m_input->setHeight(area->height());
    _spriteInstance->removeChild(area);
  }
  m_input->setType(platform::TextFieldType::Input);
  m_input->setMultiline(false);
  m_input->setMaxChars(_limitNum);
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.size = kInputSize;
  format.color = 0xFFFFFF;
  m_input->setDefaultTextFormat(format);
  _spriteInstance->addChild(m_input);

  double width = 0;
  double height = 0;
  double x = 0;
  double y = 0;
  if (const auto area = getChild("_mcArea0")) {
    width = area->width();
    height = area->height();
    x = area->x();
    y = area->y();
    _spriteInstance->removeChild(area);
  }
  m_historyField =
      std::make_shared<ui::ChatField>(width, height, nullptr, 2, 0xFFFFFF, 0, kHistorySize);
  m_historyField->setX(x);
  m_historyField->setY(y);
  // The history takes no mouse input itself, neither the field nor its children.
  m_historyField->setMouseEnabled(false);
  m_historyField->setMouseChildren(false);
  _spriteInstance->addChild(m_historyField);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(width);
  m_scroll->setShowHeight(height);
  m_scroll->setVisibleScrollbar(false);
  m_scroll->setShowBottom(true);
  m_scroll->setTarget(m_historyField);

  m_listeners.listen(*_spriteInstance, platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) {
    if (m_callbacks.onRaise) m_callbacks.onRaise(m_playerId);
  });
  m_listeners.listen(*m_input, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { listenKeyboard(); });
  for (const char* name : kButtons) {
    if (const auto button = getChild(name)) {
      // The name pointer is captured by value; it points to a string literal in kButtons, so it
      // outlives the loop.
      m_listeners.listen(*button, platform::MouseEvent::CLICK,
                         [this, name](platform::Event&) { onButton(name); });
    }
  }
  m_faceBox = std::make_shared<FaceBox>();
  m_faceBox->setScaleX(FACE_SCALE);
  m_faceBox->setScaleY(FACE_SCALE);
  m_faceBox->setVisible(false);
  m_faceBox->onSendEip([this](const FaceBox::Cell& cell) { addFace(cell.name); });
  listenKeyboard();
  if (platform::Stage* stage = _spriteInstance->stage()) stage->setFocus(m_input);
  refreshCounter();
}

void FriendChat::listenKeyboard() {
  // Without this check, each click on the input would add another set of listeners, and one Enter
  // would call sendMsg() several times.
  if (listening()) return;
  m_keyListeners.listen<platform::KeyboardEvent>(*_spriteInstance, platform::KeyboardEvent::KEY_UP,
                                                 [this](platform::KeyboardEvent& event) {
                                                   if (event.keyCode == ENTER_KEY) sendMsg();
                                                 });
  m_keyListeners.listen(*m_input, platform::Event::CHANGE,
                        [this](platform::Event&) { refreshCounter(); });
  m_keyListeners.listen(*m_input, platform::FocusEvent::FOCUS_OUT,
                        [this](platform::Event&) { focusOutHandler(); });
}

// Clearing the scope also makes listening() false, so the next click on the input attaches the
// listeners again.
void FriendChat::focusOutHandler() { m_keyListeners.clear(); }

void FriendChat::onButton(const std::string& name) {
  if (name == "_SendMsg") {
    sendMsg();
    return;
  }
  if (name == "_BtnEip") {
    // A second tap within the delay replaces the first, so only one opening is pending.
    m_faceDelay.clear();
    m_faceDelay.delay(
        core::View::getInstance().stage()->loop(), [this] { openFaceBox(); }, FACE_DELAY_MS);
    return;
  }
  // Pointers to the callbacks, so the table copies none of them; a callback that is not set is
  // skipped below.
  const std::pair<const char*, std::function<void(const character::PlayerRoleInfo&)>*> actions[] = {
      {"_PersonData", &m_callbacks.onView},
      {"_AddFriend", &m_callbacks.onAddFriend},
      {"_DeleteFriend", &m_callbacks.onDelFriend},
      {"_BlackList", &m_callbacks.onBlackList}};
  for (const auto& [button, action] : actions) {
    if (name == button && *action) (*action)(m_info);
  }
}

void FriendChat::openFaceBox() {
  const auto button = getChild("_BtnEip");
  if (m_tip == nullptr || !button) return;
  const platform::SpritePtr tipBox = m_tip->clickToOpen(m_faceBox);
  m_faceBox->setVisible(true);
  const auto parent = tipBox->parent();
  // The button and the tip box may have different parents, so the button's origin goes through
  // stage coordinates into the box's parent.
  const platform::Point at = button->localToGlobal({0, 0});
  const platform::Point local = parent ? parent->globalToLocal(at) : at;
  // With the button at (300, 400) and a face box of 200 × 100, the tip lands at (150, 300): three
  // quarters of the box lie left of the button's origin.
  tipBox->setX(local.x - m_faceBox->width() * 3 / 4);
  tipBox->setY(local.y - m_faceBox->height());
}

void FriendChat::getPlayerInfo(const character::PlayerRoleInfo& info) {
  m_playerId = info.id;
  m_info = info;
  if (const auto title = textChild("_title")) {
    title->setText(core::Lang::sprintf(ChatTipEnum::PlayerSay, info.name));
  }
  if (const auto text = textChild("_Info")) {
    text->setText(info.name + " " + std::to_string(info.level) + ChatTipEnum::Ji);
  }
  // Group 0 is Mod_Friend::EM_RELATION_FRIEND; exactly one of the add and delete buttons shows.
  const bool friends = info.friendGroup == 0;
  if (const auto add = getChild("_AddFriend")) add->setVisible(!friends);
  if (const auto remove = getChild("_DeleteFriend")) remove->setVisible(friends);
  const auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_Icon"));
  // The picture is rebuilt only for a new, non-empty address, so repeated updates of the same
  // partner do not reload it, and a record without an address keeps the present one.
  if (!info.fullHeadUrl.empty() && info.fullHeadUrl != m_headUrl && icon) {
    if (m_head) {
      m_head->clearThis();
      icon->removeChild(m_head);
    }
    m_headUrl = info.fullHeadUrl;
    m_head = ui::Image::create(m_headUrl, true);
    m_head->setX(kHeadX);
    m_head->setY(kHeadY);
    icon->addChild(m_head);
  }
  if (m_scroll) m_scroll->setTarget(m_historyField);
}

void FriendChat::getChatData(PrivateLine line) {
  m_history.push_back(ChatFormat::friendChat(line));
  // The 31st line triggers the drop: 20 go and 11 stay, so the history then grows for 20 more
  // lines before the next drop.
  if (m_history.size() > _limitShowNum) {
    m_history.erase(m_history.begin(), m_history.begin() + LIMIT_DROP);
  }
  std::string html;
  // The field's text is rebuilt from the whole history, since dropped lines must vanish from it
  // too.
  for (const FriendChatText& shown : m_history) {
    html += shown.title + "<br/>" + shown.msg + "<br/>";
  }
  m_historyField->clear();
  m_historyField->setText(html);
  m_scroll->setTarget(m_historyField);
}

void FriendChat::sendMsg() {
  const std::string text = m_input->text();
  if (text.empty()) return;
  // The text is cleared only when the callback reports success; with no callback set it stays as
  // well.
  if (m_callbacks.onSendChat && m_callbacks.onSendChat({text, m_playerId, m_info.name})) {
    m_input->setText("");
  }
  refreshCounter();
}

int FriendChat::countedLength(const std::string& text) {
  int length = 0;
  // Counts code points, not UTF-8 bytes: "ab好" gives 1 + 1 + 2 = 4, although it takes five bytes.
  for (const char32_t c : platform::toUtf32(text)) length += c > 127 ? 2 : 1;
  return length;
}

void FriendChat::refreshCounter() {
  const int counted = countedLength(m_input->text());
  if (const auto state = textChild("_State")) {
    // The field's own limit counts characters without weight, so the weighted count can pass 120:
    // 70 Chinese characters count 140, and the counter then shows 0 instead of -20.
    state->setText(
        core::Lang::sprintf(ChatTipEnum::lostSendFile, std::max(0, _limitNum - counted)));
  }
  // Faces are accepted up to a count of 117; from 118 on addFace() ignores them.
  m_canAddFace = counted < _limitNum - FACE_LENGTH;
}

void FriendChat::addFace(const std::string& code) {
  if (!m_canAddFace) return;
  FaceBox::appendCode(*m_input, code);
  // Recounted here directly, because the input's change listener is gone while the input has no
  // focus.
  refreshCounter();
}

void FriendChat::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The container releases this window from inside the call.
  const auto onClose = m_callbacks.onClose;
  // The callback takes the GUID by reference, so it gets a local copy that does not depend on this
  // window's fields.
  const std::string guid = m_playerId;
  if (onClose) onClose(guid);
}

// The null checks let this run on a window whose init() was not called.
void FriendChat::clear() {
  m_keyListeners.clear();
  m_listeners.clear();
  m_faceDelay.clear();
  // This may run while onCloseHandler() is still inside its callback, which is why that method
  // calls a copy.
  m_callbacks = {};
  if (m_faceBox) {
    // An opened face box hangs in the tip's container and not in this window, so it has to be
    // taken out separately.
    if (const auto parent = m_faceBox->parent()) parent->removeChild(m_faceBox);
    m_faceBox->clear();
  }
  if (m_input) m_input->setText("");
  if (m_historyField) m_historyField->clear();
  if (m_scroll) m_scroll->setTarget(nullptr);
  if (m_head) m_head->clearThis();
  m_history.clear();
}

}  // namespace chat
