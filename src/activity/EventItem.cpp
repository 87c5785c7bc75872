/*
 * Shows one event as a coloured row and reports clicks on it. Calendar gives the same row new
 * events over time, so the click handler passes m_data as it stands at the click, not an event
 * captured when the row was made.
 */
#include "activity/EventItem.h"

#include "activity/Calendar.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

std::string coloured(const char* color, const std::string& text) {
  return std::string("<font color=\"") + color + "\">" + text + "</font>";
}

}  // namespace

EventItem::EventItem() { setSpriteInstance("EventItem", Calendar::ASSET); }

EventItem::~EventItem() { m_listeners.clear(); }

void EventItem::configBaseUI() {
  ui::requirePart(*this, "_value")->setVisible(false);
  _spriteInstance->setMouseChildren(false);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto click = m_onClick) click(m_data);
  });
}

const char* EventItem::colorOf(int status) {
  switch (status) {
    case 1:
      return "#00FF00";
    case -1:
      return "#CC0000";
    default:
      return "#FFFF00";
  }
}

void EventItem::setData(const EventInfo& event) {
  m_data = event;
  const char* color = colorOf(event.status);
  ui::requirePart<ui::Label>(*this, "_name")->setHtmlText(coloured(color, event.name));
  ui::requirePart<ui::Label>(*this, "_progress")->setHtmlText(coloured(color, event.progerss));
  ui::requirePart<ui::Label>(*this, "_value")->setHtmlText(coloured(color, event.value));
  // Only the cursor depends on the view: a row without one still reports its click, and the
  // receiver decides what to do.
  _spriteInstance->setButtonMode(event.view != "-1" && !event.view.empty());
}

}  // namespace activity
