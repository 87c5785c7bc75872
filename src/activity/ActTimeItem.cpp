/*
 * Fills a timed-activity row and reports clicks on its join button. The parts are looked up in
 * configBaseUI, so setData relies on that having run; it keeps a copy of the activity, which the
 * click handler reads later. A small table decides between button and state text.
 */
#include "activity/ActTimeItem.h"

#include "activity/ActivitiesWin.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

// What a state shows: the button, or the state field with its text (null: the activity's
// own description).
struct StateLook {
  int state;
  bool button;
  const char* text;
};
constexpr StateLook kLooks[] = {{ActiveData::NOT_OPEN, false, "未开启"},
                                {ActiveData::OPEN, true, ""},
                                {ActiveData::OVER, false, "已结束"},
                                {ActiveData::LEVEL_LOW, false, nullptr}};

}  // namespace

ActTimeItem::ActTimeItem() { setSpriteInstance("ActTimeItem", ActivitiesWin::ASSET); }

ActTimeItem::~ActTimeItem() { m_listeners.clear(); }

void ActTimeItem::configBaseUI() {
  m_btn = ui::requirePart(*this, "_btn");
  m_name = ui::requirePart<platform::TextField>(*this, "_name");
  m_times = ui::requirePart<platform::TextField>(*this, "_times");
  m_state = ui::requirePart<platform::TextField>(*this, "_state");
  m_listeners.listen(*m_btn, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The callback is copied first, so it stays alive while it runs even if it ends in clear(). Id
    // and parameter come from the activity held at click time.
    if (const auto join = m_onJoin) join(m_data.actId, m_data.actParam);
  });
}

void ActTimeItem::setData(const TimeActivity& activity) {
  m_data = activity;
  m_name->setText(activity.actName);
  m_times->setText(activity.actTime);
  for (const StateLook& look : kLooks) {
    if (look.state != activity.actState) continue;
    m_btn->setVisible(look.button);
    m_state->setVisible(!look.button);
    // A null text selects the description, so LEVEL_LOW shows actDesc while OVER shows its fixed
    // text.
    m_state->setText(look.text != nullptr ? look.text : activity.actDesc);
    return;
  }
}

void ActTimeItem::clear() {
  m_listeners.clear();
  m_onJoin = nullptr;
}

}  // namespace activity
