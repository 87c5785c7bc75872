/*
 * Shows one daily activity and lends its strip clip a place in the row. The clip is the same
 * object the strip's entry holds, so a press on `_btn` is passed on to it and runs the listener
 * that the strip attached there. The listener reads the current datum at press time, so one hook
 * serves all later `setData` calls.
 */
#include "activity/ActivitiesItem.h"

#include "activity/ActivitiesWin.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

constexpr const char* kEnter = "进入";

}  // namespace

ActivitiesItem::ActivitiesItem() { setSpriteInstance("ActivitiesItem", ActivitiesWin::ASSET); }

ActivitiesItem::~ActivitiesItem() { m_listeners.clear(); }

void ActivitiesItem::configBaseUI() {
  m_icon = ui::requirePart<platform::DisplayObjectContainer>(*this, "_icon");
  m_name = ui::requirePart<platform::TextField>(*this, "_name");
  m_times = ui::requirePart<platform::TextField>(*this, "_times");
  m_times->setText("");
  ui::requirePart<platform::TextField>(*this, "_info")->setText("");
  m_listeners.listen(*ui::requirePart(*this, "_btn"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       const DailyActivity* shown = activity();
                       if (shown == nullptr || !shown->entry.mc) return;
                       // Held: the strip's action may drop this row's window.
                       const platform::MovieClipPtr clip = shown->entry.mc;
                       platform::MouseEvent click(platform::MouseEvent::CLICK, true);
                       clip->dispatchEvent(click);
                     });
}

const DailyActivity* ActivitiesItem::activity() const {
  // The datum is untyped: it must point to a `DailyActivity`, and null stays null.
  return static_cast<const DailyActivity*>(m_data.get());
}

void ActivitiesItem::setData(Datum datum) {
  m_data = std::move(datum);
  const DailyActivity* shown = activity();
  // A null datum hides the row, and the press handler then finds nothing to click.
  _spriteInstance->setVisible(shown != nullptr);
  if (shown == nullptr) return;
  m_times->setText(shown->info);
  while (m_icon->numChildren() > 0) m_icon->removeChildAt(0);
  if (shown->entry.mc) {
    shown->entry.mc->setX(ICON_X);
    shown->entry.mc->setY(ICON_Y);
    // A display object has one parent, so this takes the clip out of wherever it hung before.
    m_icon->addChild(shown->entry.mc);
  }
  if (shown->entry.hasTip) m_name->setText(shown->entry.tip);
  ui::requirePart<ui::Button>(*this, "_btn")->setText(kEnter);
}

// The hooks are not made again by `setData`, so a cleared row no longer answers presses. Emptying
// the icon releases the strip's clip from the row.
void ActivitiesItem::clear() {
  m_listeners.clear();
  m_data = nullptr;
  if (m_icon) {
    while (m_icon->numChildren() > 0) m_icon->removeChildAt(0);
  }
}

}  // namespace activity
