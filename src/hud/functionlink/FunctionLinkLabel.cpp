/*
 * Draws one queue's label and counts it down. setData fixes an end time on the loop's timer;
 * updateTime derives the seconds left from it, writes them to the queue store and redraws. redraw
 * chooses text and colour by the queue's status, and also raises or drops the free-queue hint,
 * whose state all labels of a run share. Taps are routed by the same status. Until setData has
 * bound a queue, updates and taps do nothing.
 */
#include "hud/functionlink/FunctionLinkLabel.h"

#include <algorithm>
#include <cmath>

#include "character/PlayerController.h"
#include "core/RunContext.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/FontUtils.h"
#include "core/utils/TimeFormat.h"
#include "hud/GuideData.h"
#include "hud/guide/GuideView.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/HtmlParser.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"

namespace hud {

namespace {

// Held per run rather than per label, so a hint raised by one label keeps the others from raising
// a second.
struct State {
  bool guideTip = false;
  int guideQueueId = -1;
};

State& state() { return core::RunContext::current().get<State>(); }

// The free-queue hint is for players of these levels only.
bool hintLevel(std::int64_t level) { return level >= 6 && level <= 7; }

// A colour that does not parse becomes 0, which is black.
platform::TextFormat formatIn(const std::string& colour) {
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.color = platform::HtmlParser::parseColor(colour).value_or(0);
  return format;
}

// Guide 0 is the tip that redraw queues. Resetting both fields lets a free queue raise the hint
// again later.
void dropHint() {
  core::View::getInstance().guide()->delTip(0);
  state().guideTip = false;
  state().guideQueueId = -1;
}

}  // namespace

FunctionLinkLabel::FunctionLinkLabel() { setSpriteInstance("FunctionLinkLabel", "ToolBar"); }

void FunctionLinkLabel::configBaseUI() {
  // Null if the symbol has no such text field, which is why later uses check m_text first.
  m_text = std::dynamic_pointer_cast<platform::TextField>(getChild("_Text"));
  // The children take no taps: the label handles a tap anywhere on it.
  _spriteInstance->setMouseChildren(false);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { onTap(); });
}

void FunctionLinkLabel::GuideTip(bool on) { state().guideTip = on; }
bool FunctionLinkLabel::guideTip() { return state().guideTip; }
int FunctionLinkLabel::guideQueueId() { return state().guideQueueId; }

std::int64_t FunctionLinkLabel::now() const {
  return core::View::getInstance().stage()->loop().getTimer();
}

void FunctionLinkLabel::setData(const EventQueueDataPtr& data) {
  if (!data) return;
  m_queue = data;
  // A time past the int range reads negative, which counts as 0.
  m_liftTime = std::max(0, static_cast<int>(static_cast<std::int32_t>(data->LifeTime)));
  // Both terms are in milliseconds. m_liftTime keeps that unit only until the first updateTime,
  // which replaces it with whole seconds.
  m_endTime = m_liftTime + now();
  const QueueType::QueuePtr& row = data->Config;
  m_freeFormat = formatIn(row ? row->freecolor : "");
  m_busyFormat = formatIn(row ? row->busycolor : "");
  m_unopenFormat = formatIn(row ? row->unopencolor : "");
  // Binding the label again would otherwise stack the new icon on the old one.
  if (m_icon) {
    if (const auto parent = m_icon->parent()) parent->removeChild(m_icon);
    m_icon.reset();
  }
  const auto iconHolder =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_icon"));
  // Chess queues get no icon, nor does a symbol without an `_icon` holder. Event id 3 loads
  // "3.png" from the queue image folder.
  if (data->EventType != EventQueueData::EM_QUEUE_CHESS && iconHolder) {
    m_icon = ui::Image::create(launcher::URI::queueUrl() + std::to_string(data->EventId) + ".png");
    iconHolder->addChild(m_icon);
  }
}

void FunctionLinkLabel::updateTime() {
  if (!m_queue) return;
  // Counting from the fixed end time keeps late or skipped calls from adding drift. With 90000 ms
  // left at timer 5000 the end is 95000; at timer 35500 that leaves 59.5 s, floored to 59. Past
  // the end it stays at 0.
  m_liftTime = std::max(0, static_cast<int>(std::floor((m_endTime - now()) * 0.001)));
  // Scaled back to the milliseconds setData reads, so 59 is stored as 59000. The lost half second
  // does not build up, since m_endTime is unchanged.
  EventQueueData::updateQueueLife(m_queue->EventId, std::int64_t{m_liftTime} * 1000);
  redraw();
}

void FunctionLinkLabel::redraw() {
  const QueueType::QueuePtr& row = m_queue->Config;
  // Takes a pointer to one of the row's text fields and gives an empty text when the queue has no
  // row, so such a queue can still be drawn.
  const auto rowText = [&row](std::string QueueType::Queue::*field) {
    return row ? row.get()->*field : std::string();
  };
  const auto& player = *core::Controller::getInstance().playerCtrl();
  const std::int64_t level = player.level();
  std::string text;
  std::string link = rowText(&QueueType::Queue::targetui);
  switch (m_queue->Status()) {
    case EventQueueData::EM_QUEUE_UNOPEND:
      text = rowText(&QueueType::Queue::unopenLinkName);
      // An unopened queue has nowhere to lead, so its anchor carries no target.
      link.clear();
      break;
    case EventQueueData::EM_QUEUE_FREE:
      text = rowText(&QueueType::Queue::freeLinkName);
      if (m_queue->EventType == EventQueueData::EM_QUEUE_ANSWER) {
        const character::PlayerRoleInfo* role = player.roleInfo();
        text += "(" + std::to_string(role ? role->answerNumUsed : 0) + "/" +
                std::to_string(character::PlayerData::Answer_Max_One_Day) + ")";
      }
      // At level 6 or 7 the first free queue to redraw raises the hint, unless the flag is already
      // up. Guide 0 must be on the pending list before triggerTip is called.
      if (!guideTip() && hintLevel(level)) {
        state().guideTip = true;
        EventQueueData::current_guid_name() = name();
        GuideData::idList().push_back({0, GuideData::OPEN});
        core::View::getInstance().guide()->triggerTip();
        state().guideQueueId = m_queue->EventId;
      } else if (guideTip() && !hintLevel(level)) {
        // Here any free label drops the hint, whichever queue it points at, for example once the
        // player reaches level 8.
        dropHint();
      }
      break;
    default:
      // Every remaining status is drawn as busy, and a name set on the queue itself takes
      // precedence over the row's.
      text = m_queue->busy_name.empty() ? rowText(&QueueType::Queue::busyLinkName)
                                        : m_queue->busy_name;
      // Already in seconds, because redraw is called only from updateTime, right after the
      // recount.
      text += core::TimeFormat::timeFormat1(static_cast<std::uint32_t>(m_liftTime));
      // Only the queue the hint points at may drop it here; other busy queues leave it standing.
      if (guideTip() && guideQueueId() == m_queue->EventId) dropHint();
      _spriteInstance->setFilters({});
      break;
  }
  // Both parts are escaped so that a `<` or `&` in a configured name shows as text instead of
  // being read as markup.
  setHtmlText("<a href=\"event:" + platform::escapeHtml(link) + "\">" + platform::escapeHtml(text) +
              "</a>");
  if (!m_text) return;
  // A busy queue close to its end takes the free colour while its text still shows the countdown,
  // in line with how onTap treats it.
  const bool free = m_queue->Status() == EventQueueData::EM_QUEUE_FREE || m_queue->almostFree();
  m_text->setTextFormat(m_queue->Status() == EventQueueData::EM_QUEUE_UNOPEND ? m_unopenFormat
                        : free                                                ? m_freeFormat
                                                                              : m_busyFormat);
}

void FunctionLinkLabel::setHtmlText(const std::string& html) {
  if (m_text) m_text->setHtmlText(html);
}

std::string FunctionLinkLabel::htmlText() const { return m_text ? m_text->htmlText() : ""; }

void FunctionLinkLabel::onTap() {
  if (!m_queue) return;
  const std::string target = m_queue->Config ? m_queue->Config->targetui : "";
  // A queue that is almost done behaves like a free one.
  if (m_queue->almostFree() || m_queue->Status() == EventQueueData::EM_QUEUE_FREE) {
    // Calling through a local copy matters: a callback may clear this label, which resets the
    // member, and the function must outlive its own call.
    if (const LinkCallback callback = m_onLink) callback(target);
  } else if (m_queue->Status() == EventQueueData::EM_QUEUE_UNOPEND) {
    if (const IdCallback callback = m_onOpen) callback(m_queue->EventId);
  } else {
    if (const IdCallback callback = m_onClick) callback(m_queue->EventId);
  }
}

// Dropping the listeners and callbacks ends all tap handling. The click listener is added in
// configBaseUI, so a later setData alone does not bring it back.
void FunctionLinkLabel::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
  m_onLink = nullptr;
  m_onOpen = nullptr;
  baseClear();
}

}  // namespace hud
