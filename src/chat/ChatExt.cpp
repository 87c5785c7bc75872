/*
 * Runs the chat panel: tabbed message lists, the input with its history and cool-down, the face
 * picker, a strip of recent speakers and the post bar. configBaseUI finds or makes the parts and
 * must run before the panel is used; clear drops the listeners and the made parts. An incoming
 * line passes through getChatData, which filters and formats it, addLine, which files it, and
 * render, which redraws the current list. Links and outgoing text leave through callbacks. Two
 * one-second timers drive the cool-down and the post bar.
 */
#include "chat/ChatExt.h"

#include <algorithm>
#include <cstdio>

#include "chat/ChatFormat.h"
#include "chat/ChatLang.h"
#include "chat/ChatRecord.h"
#include "chat/FaceBox.h"
#include "chat/Mod_Chat.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/ChatField.h"
#include "ui/Image.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace chat {

namespace {

constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kFaceBoxDelayMs = 10;
constexpr double kFaceBoxScale = 1.5;
constexpr double kAreaInset = 5;
constexpr double kScrollWidthCut = 25;
constexpr double kScrollAbove = 40;
constexpr int kInputSize = 20;
constexpr double kPostTextPad = 10;
constexpr double kPostCloseLeft = 5;
constexpr int kFaceCount = 50;
// The sex marks beside the faces.
constexpr int kFemaleMark = 58;
constexpr int kMaleMark = 59;
// The link kinds the link handler acts on; any other link names a tab.
constexpr const char* kHandedLinks[] = {"Player", "Item", "Pet", "PlayReport"};

// The buffer holds two digits and the terminator, enough for the face numbers used here: 7 gives
// "07", 58 gives "58".
std::string twoDigits(int n) {
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return digits;
}

// Each character above 127 counts twice.
int weightedCount(const std::string& text) {
  // Steps through the UTF-8 text by the width its lead byte announces, so a three-byte character
  // adds 2, not 3: "ab" and one such character count 4.
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    count += lead < 0x80 ? 1 : 2;
    i += width;
  }
  return count;
}

// The number a link text names, 0 for a text that is none.
int tabCode(const std::string& text) {
  // At most nine digits are accepted, so the conversion cannot overflow an int.
  if (text.empty() || text.size() > 9) return 0;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return std::stoi(text);
}

// Climbs from the target through its parents, so a press on a child counts as within the area. A
// null target or area gives false.
bool within(const platform::DisplayObject* target, const platform::DisplayObjectPtr& area) {
  for (const platform::DisplayObject* at = target; area && at != nullptr; at = at->parent().get()) {
    if (at == area.get()) return true;
  }
  return false;
}

void detach(const platform::DisplayObjectPtr& object) {
  if (!object) return;
  if (const auto parent = object->parent()) parent->removeChild(object);
}

}  // namespace

ChatExt::ChatExt() { setSpriteInstance("Chat", ASSET); }

ChatExt::~ChatExt() = default;

void ChatExt::configBaseUI() {
  core::View& view = core::View::getInstance();
  platform::Loop& loop = view.stage()->loop();
  m_black = ui::requirePart<platform::DisplayObject>(*this, "_Black");
  m_tabs = {ui::requirePart<platform::MovieClip>(*this, "_BtnAll"),
            ui::requirePart<platform::MovieClip>(*this, "_BtnWorld"),
            ui::requirePart<platform::MovieClip>(*this, "_BtnFaction")};
  m_send = ui::requirePart<platform::DisplayObject>(*this, "_Send");
  m_btnEip = ui::requirePart<platform::DisplayObject>(*this, "_BtnEip");
  m_prompt = ui::requirePart<platform::TextField>(*this, "_chatPrompt");
  // The input made below takes over the prompt's position and size, so the prompt itself must not
  // catch the mouse press.
  m_prompt->setMouseEnabled(false);
  for (std::size_t i = 0; i < MAX_ROLE_ICON; ++i) {
    m_roles[i] =
        ui::requirePart<platform::DisplayObjectContainer>(*this, "_role" + std::to_string(i));
  }
  m_postBox = ui::requirePart<platform::DisplayObjectContainer>(*this, "_PostBox");
  m_postBox->setVisible(false);
  ui::requirePart<platform::DisplayObject>(*this, "_PunishmentPostBox")->setVisible(false);

  m_sendTimer = std::make_unique<platform::Timer>(loop, kSecondMs);
  m_listeners.listen(*m_sendTimer, platform::Timer::TIMER,
                     [this](platform::Event&) { onSendTick(); });
  m_postTimer = std::make_unique<platform::Timer>(loop, kSecondMs);
  m_listeners.listen(*m_postTimer, platform::Timer::TIMER,
                     [this](platform::Event&) { onPostTick(); });

  m_messageLayer = std::make_shared<platform::Sprite>();
  m_messageLayer->setX(m_black->x() + kAreaInset);
  m_messageLayer->setY(m_black->y() + kAreaInset);
  m_chatField = std::make_shared<ui::ChatField>(
      m_black->width() - 2 * kAreaInset, m_black->height() - 2 * kAreaInset, nullptr, 2, 0xFFFFFF);
  m_messageLayer->addChild(m_chatField);
  // Placed directly above the black area, so the parts that lay above that area stay in front of
  // the messages.
  _spriteInstance->addChildAt(m_messageLayer, _spriteInstance->getChildIndex(m_black) + 1);
  m_listeners.listen<platform::TextEvent>(
      *m_chatField->textField(), platform::TextEvent::LINK,
      [this](platform::TextEvent& event) { onLink(event.text); });

  // Frame 1 shows a tab as chosen and frame 2 as not chosen, as in selectTab.
  m_tabs[0]->gotoAndStop(1);
  m_tabs[1]->gotoAndStop(2);
  m_tabs[2]->gotoAndStop(2);
  // The codes stand in the same order as m_tabs, since the loop pairs them by index.
  const int codes[] = {ALL, Mod_Chat::WORLD, Mod_Chat::FACTION};
  for (std::size_t i = 0; i < m_tabs.size(); ++i) {
    if (const auto label = std::dynamic_pointer_cast<platform::InteractiveObject>(
            m_tabs[i]->getChildByName("_ShowBtn"))) {
      label->setMouseEnabled(false);
    }
    // The code is captured by value because the array ends with this method while the listener
    // stays.
    m_listeners.listen(*m_tabs[i], platform::MouseEvent::CLICK,
                       [this, code = codes[i]](platform::Event&) { selectTab(code); });
  }

  m_input = std::make_shared<platform::TextField>();
  m_input->setType(platform::TextFieldType::Input);
  m_input->setX(m_prompt->x());
  m_input->setY(m_prompt->y());
  m_input->setWidth(m_prompt->width());
  m_input->setHeight(m_prompt->height());
  platform::TextFormat format = m_input->getTextFormat();
  format.size = kInputSize;
  format.color = 0xFFFFFF;
  m_input->setDefaultTextFormat(format);
  _spriteInstance->addChild(m_input);
  m_listeners.listen(*m_input, platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) {
    m_prompt->setVisible(false);
    activateInput();
  });
  m_listeners.listen(*m_send, platform::MouseEvent::CLICK, [this](platform::Event&) { send(); });
  m_listeners.listen(*m_btnEip, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { openFaceBox(); });

  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(m_black->width() - kScrollWidthCut);
  m_scroll->setShowHeight(m_black->height() - 2 * kAreaInset);
  m_scroll->setTargetY(m_black->y() + kAreaInset);
  m_scroll->setMoveNum(2);
  m_scroll->setSpeed(4);
  m_scroll->setShowBottom(true);
  m_scroll->setVisibleScrollbar(false);

  // Every chat text area draws its faces from the one table filled here.
  const auto face = [&view](const std::string& name) {
    // Registers a way to make the face, not a finished picture; the name is copied because the
    // function is kept beyond this call.
    ui::ChatField::addCountenance(name,
                                  [&view, name] { return view.getAssetsObject(ASSET, name); });
  };
  // These names are padded to two digits, "eip01" to "eip50", and the two sex marks follow as
  // "eip58" and "eip59".
  for (int n = 1; n <= kFaceCount; ++n) face("eip" + twoDigits(n));
  face("eip" + twoDigits(kFemaleMark));
  face("eip" + twoDigits(kMaleMark));

  m_faceBox = std::make_shared<FaceBox>();
  m_faceBox->setScaleX(kFaceBoxScale);
  m_faceBox->setScaleY(kFaceBoxScale);
  m_faceBox->setVisible(false);
  m_faceBox->onSendEip([this](const FaceBox::Cell& cell) { insertFace(cell.name); });

  if (const auto close = m_postBox->getChildByName("_PostClose")) {
    // The flag keeps the bar hidden through later ticks, until getReceivePostList brings a new
    // list.
    m_listeners.listen(*close, platform::MouseEvent::CLICK, [this](platform::Event&) {
      m_postBox->setVisible(false);
      m_postClosed = true;
    });
  }
  m_postTimer->start();

  directlyChatData("<font color='" + std::string(SYSTEM_COLOR) + "'>" + ChatLang::SystemChatInfo() +
                   "\n</font>");

  for (std::size_t i = 0; i < MAX_ROLE_ICON; ++i) {
    m_roles[i]->setVisible(false);
    // The link is looked up at the time of the click, so one listener per slot serves whichever
    // speaker the strip shows there by then.
    m_listeners.listen(*m_roles[i], platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      if (m_onTextLink && !m_slotLinks[i].empty()) m_onTextLink(m_slotLinks[i]);
    });
  }
}

void ChatExt::clear() {
  // Listeners and delayed calls go first, so that no handler runs while the parts are being taken
  // down. Afterwards render, send and setFocus find their parts null and return at once.
  m_inputListeners.clear();
  m_listeners.clear();
  m_delays.clear();
  if (m_postTimer) m_postTimer->stop();
  if (m_sendTimer) m_sendTimer->stop();
  if (m_faceBox) m_faceBox->clear();
  // The bar must let go of the message layer before the layer is detached and released.
  if (m_scroll) m_scroll->setTarget(nullptr);
  detach(m_chatField);
  detach(m_input);
  detach(m_messageLayer);
  m_chatField.reset();
  m_input.reset();
  m_messageLayer.reset();
  m_scroll.reset();
  m_faceBox.reset();
}

// --- Lists and rendering

std::deque<std::string>* ChatExt::listOf(int type) {
  switch (type) {
    case ALL:
      return &m_allList;
    case Mod_Chat::WORLD:
      return &m_worldList;
    case Mod_Chat::FACTION:
      return &m_factionList;
    default:
      return nullptr;
  }
}

void ChatExt::addLine(const std::string& html, int type) {
  // A system line is filed under the tab in view: with the world tab open it enters the world list
  // and the combined list.
  if (type == Mod_Chat::SYSTEM_INFO) type = m_currentType;
  const std::string line = html + "<br/>";
  const auto push = [&line](std::deque<std::string>& list) {
    list.push_back(line);
    while (list.size() > MAX_COUNT_OF_MSG) list.pop_front();
  };
  // World and faction lines go into two lists, each cut to its newest entries on its own, so an
  // old line can leave the combined list and still be in its channel's list. Other types enter no
  // list.
  if (type == Mod_Chat::WORLD || type == Mod_Chat::FACTION) push(*listOf(type));
  if (type == ALL || type == Mod_Chat::WORLD || type == Mod_Chat::FACTION) push(m_allList);
}

void ChatExt::directlyChatData(const std::string& text) {
  addLine(text, ALL);
  render();
}

void ChatExt::render() {
  if (!m_chatField || !m_currentList) return;
  // The bar is released before the text changes and attached again only if the new content needs
  // it.
  m_scroll->setTarget(nullptr);
  const std::deque<std::string>& list = *m_currentList;
  m_chatField->setMultiText(std::vector<std::optional<std::string>>(list.begin(), list.end()));
  // The scroll bar comes into use before the area is quite full: in an area 200 high, a text of
  // 161 scrolls and one of 160 does not.
  if (m_chatField->height() > m_black->height() - kScrollAbove) {
    m_scroll->setMainHeight(m_chatField->height());
    m_scroll->setTarget(m_messageLayer);
  }
  if (!m_onChannelLines) return;
  // The callback receives the tail of the list in view: for five lines, the fourth and fifth. An
  // empty list is reported as no value.
  const std::size_t n = list.size();
  if (n == 0) {
    m_onChannelLines(std::nullopt);
  } else if (n == 1) {
    m_onChannelLines(std::vector<std::optional<std::string>>{"", ""});
  } else if (n == 2) {
    m_onChannelLines(std::vector<std::optional<std::string>>{"", list[1]});
  } else {
    m_onChannelLines(std::vector<std::optional<std::string>>{list[n - 2], list[n - 1]});
  }
}

void ChatExt::sendSelf(const std::string& text, int type) {
  // The sender's uid is not filled in, so getChatData shows the line but returns before the
  // speaker strip.
  ChatRecord line;
  line.msgTxt = text;
  line.msgType = type;
  line.playId = m_playerId;
  line.playName = m_nickName;
  line.showName = m_nickName;
  getChatData(line);
}

void ChatExt::getChatData(ChatRecord& line) {
  // Checked before anything else, so a shielded player's line reaches neither the lists nor the
  // strip.
  if (ChatFormat::isShield(line.playId)) return;
  // Formatting works on the caller's record in place and must come before addLine, which takes the
  // text from it.
  ChatFormat::format(line);
  addLine(line.msgTxt, line.msgType);
  render();
  // Local lines carry no sender GUID and never enter the strip.
  if (line.uid.empty() || line.playId == core::DataUtils::GUID_INVALID || line.isSelf) return;
  const bool known = std::any_of(m_speakers.begin(), m_speakers.end(),
                                 [&line](const Speaker& entry) { return entry.guid == line.uid; });
  // A speaker already in the strip keeps the place he has; speaking again does not move him to the
  // front.
  if (known) return;
  // New speakers enter at the front, so the one cut off at the back is the one who entered the
  // strip earliest.
  m_speakers.push_front({line.uid, line.name, line.icon, "Player_" + line.uid + "_" + line.name});
  if (m_speakers.size() > MAX_ROLE_ICON) m_speakers.pop_back();
  renderStrip();
}

void ChatExt::renderStrip() {
  for (std::size_t i = 0; i < MAX_ROLE_ICON; ++i) {
    const auto& slot = m_roles[i];
    // Each slot is hidden and its link emptied before it is filled. A slot without a speaker thus
    // stays hidden, and the click handler finds no link for it.
    slot->setVisible(false);
    m_slotLinks[i].clear();
    if (i >= m_speakers.size()) continue;
    const Speaker& entry = m_speakers[i];
    if (const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            slot->getChildByName("icon"))) {
      holder->removeChildren();
      holder->addChild(ui::Image::create(entry.icon));
    }
    if (const auto name =
            std::dynamic_pointer_cast<platform::TextField>(slot->getChildByName("txtName"))) {
      name->setText(entry.name);
    }
    m_slotLinks[i] = entry.link;
    slot->setVisible(true);
  }
}

// --- Tabs and links

void ChatExt::isOpenFaction(bool open) { m_tabs[2]->setVisible(open); }

void ChatExt::changeChat(int type) { selectTab(type); }

void ChatExt::selectTab(int type) {
  // Only the three tabs' codes select: any other would leave the panel without a current list.
  std::deque<std::string>* list = listOf(type);
  // Choosing the tab already in view does nothing, not even a redraw.
  if (type == m_currentType || list == nullptr) return;
  const auto tabOf = [this](int code) -> platform::MovieClipPtr {
    return code == ALL                 ? m_tabs[0]
           : code == Mod_Chat::WORLD   ? m_tabs[1]
           : code == Mod_Chat::FACTION ? m_tabs[2]
                                       : nullptr;
  };
  if (const auto previous = tabOf(m_currentType)) previous->gotoAndStop(2);
  // Never null here: listOf has already turned away codes other than the three that tabOf knows.
  tabOf(type)->gotoAndStop(1);
  // Type and list must change together: addLine files system lines by the type, while render draws
  // from the list.
  m_currentType = type;
  m_currentList = list;
  // The combined tab has no channel of its own, so text typed there goes out on the world channel.
  _messageType = type == Mod_Chat::FACTION ? Mod_Chat::FACTION : Mod_Chat::WORLD;
  render();
}

void ChatExt::onLink(const std::string& link) {
  for (const char* kind : kHandedLinks) {
    // Kinds are matched as prefixes, so the strip's "Player_" links would match as well as links
    // inside messages.
    if (link.rfind(kind, 0) == 0) {
      if (m_onTextLink) m_onTextLink(link);
      return;
    }
  }
  // A link that is no number becomes 0, and selectTab ignores a code that belongs to no tab.
  selectTab(tabCode(link));
}

// --- Sending and input

void ChatExt::send() {
  if (!m_input) return;
  const std::string text = m_input->text();
  if (text.empty()) return;
  // During the cool-down a notice is added to the list in view instead, and the typed text stays
  // in the input for another try.
  if (_timerNum > 0) {
    addLine("<font color='" + std::string(WORLD_COLOR) + "'>[" + ChatLang::Tip() + "]" +
                ChatLang::UnderTheRest() + "</font>",
            m_currentType);
    render();
    return;
  }
  // A line that did not go out keeps its text and starts no cool-down.
  if (!m_onSendChat || !m_onSendChat({text, _messageType})) return;
  _timerNum = SEND_COOL_DOWN;
  // The timer may still be running from the last cool-down, as it stops one tick after the count
  // reaches 0.
  if (!m_sendTimer->running()) m_sendTimer->start();
  m_input->setText("");
  // Only lines that went out are remembered, newest last; beyond the limit the oldest is dropped.
  _sendChatList.push_back(text);
  if (_sendChatList.size() > MAX_HISTORY) _sendChatList.erase(_sendChatList.begin());
}

void ChatExt::onSendTick() {
  // With a count of 3, three ticks bring it to 0 and sending is open again; the fourth tick stops
  // the timer.
  if (_timerNum > 0) {
    --_timerNum;
  } else {
    m_sendTimer->stop();
  }
}

void ChatExt::activateInput() {
  // Both a press on the input and setFocus lead here; without this check the key listeners would
  // be added twice and one Enter would call send twice.
  if (m_activated) return;
  m_activated = true;
  platform::Stage& stage = *core::View::getInstance().stage();
  m_inputListeners.listen<platform::KeyboardEvent>(
      stage, platform::KeyboardEvent::KEY_UP,
      [this](platform::KeyboardEvent& event) { onKeyUp(event.keyCode); });
  m_inputListeners.listen<platform::MouseEvent>(
      stage, platform::MouseEvent::MOUSE_DOWN, [this](platform::MouseEvent& event) {
        onStagePress(dynamic_cast<const platform::DisplayObject*>(event.target()));
      });
  m_inputListeners.listen(*m_input, platform::Event::CHANGE,
                          [this](platform::Event&) { checkLength(); });
  // A space typed into the input stops here and does not reach key listeners on the stage.
  m_inputListeners.listen<platform::KeyboardEvent>(*m_input, platform::KeyboardEvent::KEY_UP,
                                                   [](platform::KeyboardEvent& event) {
                                                     if (event.keyCode == platform::Keyboard::SPACE)
                                                       event.stopPropagation();
                                                   });
}

void ChatExt::deactivateInput() {
  m_inputListeners.clear();
  m_activated = false;
  platform::Stage& stage = *core::View::getInstance().stage();
  if (stage.focus() == m_input) stage.setFocus(nullptr);
  // The prompt comes back only over an empty input; unsent text stays visible.
  if (m_input->text().empty()) m_prompt->setVisible(true);
}

void ChatExt::onKeyUp(int keyCode) {
  if (keyCode == platform::Keyboard::CONTROL) return;
  if (keyCode == platform::Keyboard::ENTER) {
    send();
    return;
  }
  if (_sendChatList.empty()) return;
  const auto size = static_cast<int>(_sendChatList.size());
  if (keyCode == platform::Keyboard::UP || keyCode == platform::Keyboard::DOWN) {
    // The entry at the index is shown first and the index moves afterwards, so the key pressed
    // decides which entry the next press shows.
    m_input->setText(
        _sendChatList[static_cast<std::size_t>(std::clamp(m_recallIndex, 0, size - 1))]);
    m_recallIndex += keyCode == platform::Keyboard::UP ? 1 : -1;
  }
  // The index wraps at both ends: with three entries, Up at index 2 shows the last entry, and the
  // index goes to 3 and then back to 0.
  if (m_recallIndex > size - 1) m_recallIndex = 0;
  if (m_recallIndex < 0) m_recallIndex = size - 1;
}

void ChatExt::onStagePress(const platform::DisplayObject* target) {
  if (_spriteInstance->stage() == nullptr) return;
  // A press on the send button, the face button or the face box still belongs to typing; ending
  // the input there would take away its focus and key listeners before the click is handled.
  if (within(target, m_input) || within(target, m_btnEip) || within(target, m_faceBox) ||
      within(target, m_send)) {
    return;
  }
  deactivateInput();
}

void ChatExt::setFocus() {
  if (!m_input || _spriteInstance->stage() == nullptr) return;
  platform::Stage& stage = *core::View::getInstance().stage();
  if (stage.focus() == m_input) {
    // While the input is activated, the key listener already sends on Enter, so sending here too
    // would call send twice.
    if (!m_activated) send();
    return;
  }
  stage.setFocus(m_input);
  m_prompt->setVisible(false);
  activateInput();
}

void ChatExt::checkLength() {
  // The weight is taken before a face is added, so a text just under the limit still accepts one
  // more.
  m_canInsertFace = weightedCount(m_input->text()) < FACE_LIMIT;
  if (m_canInsertFace) m_input->setMaxChars(MAX_CHARS);
}

void ChatExt::openFaceBox() {
  // Drops an opening that is still waiting, so quick repeated clicks open the box once.
  m_delays.clear();
  m_delays.delay(
      core::View::getInstance().stage()->loop(),
      [this] {
        if (m_tip == nullptr || !m_faceBox) return;
        m_faceBox->setVisible(true);
        const platform::SpritePtr box = m_tip->clickToOpen(platform::DisplayObjectPtr(m_faceBox));
        if (!box) return;
        // Button and box may have different parents, so the corner goes through stage coordinates
        // into those of the box's parent.
        const platform::Point corner = m_btnEip->localToGlobal({0, 0});
        const auto parent = box->parent();
        const platform::Point local = parent ? parent->globalToLocal(corner) : corner;
        // Sets the box's lower edge at the button's top: with the button at 300 and a box 120
        // high, the box starts at 180.
        box->setY(local.y - box->height());
      },
      kFaceBoxDelayMs);
}

void ChatExt::insertFace(const std::string& code) {
  // Counts afresh, because the flag is otherwise updated only when the input reports a change.
  checkLength();
  if (!m_canInsertFace) return;
  FaceBox::appendCode(*m_input, code);
  core::View::getInstance().stage()->setFocus(m_input);
  m_prompt->setVisible(false);
}

// --- Post bar

void ChatExt::getReceivePostList(std::shared_ptr<const ChatPostList> list) {
  // A new list reopens a bar that the player had closed and starts it in the visible phase. The
  // index is kept, and renderPost brings it back into range.
  m_postClosed = false;
  m_postList = std::move(list);
  m_postPhase = 0;
  renderPost();
}

void ChatExt::visiblePost(bool shown) {
  m_postShown = shown;
  evaluatePost();
}

void ChatExt::renderPost() {
  if (!m_postList) return;
  if (m_postList->empty()) {
    evaluatePost();
    return;
  }
  // onPostTick raises the index without a limit, and a new list may be shorter; with three posts,
  // index 3 starts again at 0.
  if (m_postIndex >= m_postList->size()) m_postIndex = 0;
  const std::string& html = (*m_postList)[m_postIndex].html;
  std::string shown = "<b>" + html + "</b>";
  if (html.find("<a") != std::string::npos) shown = "<u>" + shown + "</u>";
  const auto info =
      std::dynamic_pointer_cast<platform::TextField>(m_postBox->getChildByName("_PostInfo"));
  const auto left = m_postBox->getChildByName("_PostLeft");
  const auto middle = m_postBox->getChildByName("_PostMiddle");
  const auto right = m_postBox->getChildByName("_PostRight");
  const auto close = m_postBox->getChildByName("_PostClose");
  if (info) info->setHtmlText(shown);
  // The parts are laid out from left to right, each from the sizes set before it: a text 200 wide
  // and a left part 12 wide give a middle of 210, the right part at 222 and the close button at
  // 217.
  if (info && middle) middle->setWidth(info->textWidth() + kPostTextPad);
  if (left && middle && right) right->setX(middle->width() + left->width());
  if (right && close) close->setX(right->x() - kPostCloseLeft);
  if (platform::Stage* stage = _spriteInstance->stage()) {
    // Measured after the layout, since the width depends on the text. On a stage 1000 wide a bar
    // of 300 starts at 350, which is then converted to the parent's coordinates.
    const double width = m_postBox->getBounds(stage).width;
    const auto parent = m_postBox->parent();
    const platform::Point place = parent->globalToLocal({(stage->stageWidth() - width) / 2, 0});
    m_postBox->setX(place.x);
  }
  evaluatePost();
}

void ChatExt::onPostTick() {
  // The counter runs from POST_PHASE down to 0, and the next tick flips the phase between 0
  // (shown) and 1 (hidden).
  if (m_postCounter == 0) {
    m_postCounter = POST_PHASE;
    m_postPhase = 1 - m_postPhase;
    evaluatePost();
  } else {
    --m_postCounter;
  }
  // Posts move on in the hidden phase too. With a phase of 6 and a step of 2, the next post comes
  // at counts 6, 4 and 2; 0 is left out because it belongs to the coming flip.
  if (m_postCounter != 0 && m_postCounter % POST_STEP == 0) {
    ++m_postIndex;
    renderPost();
  }
}

void ChatExt::evaluatePost() {
  // The bar shows only while three independent conditions hold: not closed by the player, allowed
  // through visiblePost, and in the visible phase. Code that changes one of them calls this method
  // to bring it into effect.
  m_postBox->setVisible(!m_postClosed && m_postShown && m_postPhase == 0);
}

}  // namespace chat
