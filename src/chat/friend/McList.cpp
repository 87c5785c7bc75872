/*
 * Draws one player row and reports pointer events on it by its box id. The owner calls
 * setFriendData first, then getOnLine and getMsgNum, which do nothing without an entry. Those two
 * also store their value in the shared FriendInfo, so the change is visible to others holding the
 * same entry. A timer made with the row moves the icon while messages are unread.
 */
#include "chat/friend/McList.h"

#include "character/RoleType.h"
#include "chat/Mod_Friend.h"
#include "core/mvc/window/View.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/HtmlFormat.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace chat {

namespace {

constexpr int kTextSize = 25;
constexpr std::uint32_t kOnlineName = 0x00FFFF;
constexpr std::uint32_t kOnlineLevel = 0xFFFFFF;
constexpr std::uint32_t kOffline = 0x999999;
constexpr double kShake = 0.5;

// The tapped object is the marker or lies inside it.
bool within(const platform::DisplayObject* target, const platform::DisplayObjectPtr& marker) {
  if (target == marker.get()) return true;
  const auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(marker);
  // A marker can have children of its own, and a tap then reports the child as its target.
  return box && target != nullptr && box->contains(target);
}

}  // namespace

McList::McList(const std::string& assetName) { setSpriteInstance("McListBase", assetName); }

McList::~McList() { clear(); }

void McList::configBaseUI() {
  m_onLine = ui::requirePart<platform::MovieClip>(*this, "_OnLine");
  m_info = ui::requirePart<platform::TextField>(*this, "_Info");
  m_back = ui::requirePart(*this, "_Back");
  m_canFarm = ui::requirePart(*this, "_McCanFarm");
  m_canTree = ui::requirePart(*this, "_McCanTree");
  m_onLine->setMouseEnabled(false);
  m_info->setMouseEnabled(false);
  m_back->setAlpha(0);
  // The resting position, read before any shaking; shake and getMsgNum place the icon relative to
  // it.
  m_iconX = m_onLine->x();
  m_timer = std::make_unique<platform::Timer>(core::View::getInstance().stage()->loop(), SHAKE_MS);
  m_listeners.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { shake(); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::MOUSE_OVER, [this](platform::Event&) {
    m_back->setAlpha(1);
    if (onSenderData) onSenderData(m_entry);
  });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::MOUSE_OUT,
                     [this](platform::Event&) { m_back->setAlpha(0); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event& e) {
    const auto* target = dynamic_cast<const platform::DisplayObject*>(e.target());
    const bool onMarker = within(target, m_canFarm) || within(target, m_canTree);
    if (onClick) onClick(m_boxId, !onMarker);
  });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::DOUBLE_CLICK,
                     [this](platform::Event&) {
                       if (onDoubleData) onDoubleData(m_boxId);
                     });
}

void McList::setFriendData(const FriendInfoPtr& entry) {
  m_entry = entry;
  // Null empties the row without redrawing it; FriendCell hides it in that case.
  if (!m_entry) return;
  const bool male =
      character::RoleType::getRoleGender(m_entry->modelId) == character::RoleType::Nan;
  m_onLine->gotoAndStop(male ? 1 : 2);
  // Blacklisted players show neither marker, whatever their flags say.
  const bool marks = m_entry->group != Mod_Friend::EM_RELATION_BLACKLIST;
  m_canFarm->setVisible(marks && m_entry->canFarm == 1);
  m_canTree->setVisible(marks && m_entry->canGoldTree == 1);
  drawInfo();
}

void McList::getOnLine(int onLine) {
  if (!m_entry) return;
  m_entry->tempOnLine = onLine;
  if (m_entry->isGm == 0) {
    m_nameColor = onLine != 0 ? kOnlineName : kOffline;
    m_levelColor = onLine != 0 ? kOnlineLevel : kOffline;
  }
  if (onLine != 0) {
    m_onLine->setFilters({});
  } else {
    m_onLine->setFilters(core::FilterUtils::grayFilterArr());
  }
  drawInfo();
}

void McList::drawInfo() {
  // The name is escaped because the field parses HTML: an ampersand or angle bracket in a name
  // would otherwise be read as markup. Callers check m_entry first, as it is used unchecked here.
  std::string html =
      core::HtmlFormat::format(platform::escapeHtml(m_entry->showName), kTextSize, m_nameColor);
  if (m_showLevel) {
    html += core::HtmlFormat::format("(Lv." + std::to_string(m_entry->level) + ")", kTextSize,
                                     m_levelColor);
  }
  m_info->setHtmlText(html);
}

void McList::getMsgNum(int count) {
  if (!m_entry) return;
  m_entry->msgNum = count;
  if (count > 0) {
    // A running timer is left alone, so refilling the row does not restart the interval.
    if (!m_timer->running()) m_timer->start();
    return;
  }
  m_timer->stop();
  // The timer may stop while the icon is off to one side, so it is put back.
  m_onLine->setX(m_iconX);
}

void McList::shake() {
  // Offsets are taken from m_iconX, not from the current position, so they never add up: with a
  // rest at 10 the icon goes to 9.5, 10.5, 9.5 and so on.
  m_onLine->setX(m_iconX + (m_shakeLeft ? -kShake : kShake));
  m_shakeLeft = !m_shakeLeft;
}

// Final for the row: getMsgNum uses the timer without a check, so a cleared row must not be filled
// again. The listeners go before the timer because one of them is attached to it.
void McList::clear() {
  m_entry.reset();
  m_listeners.clear();
  m_timer.reset();
}

}  // namespace chat
