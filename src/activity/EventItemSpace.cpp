/*
 * Draws a list header whose back is fixed by a frame number at construction, while its text can
 * change.
 */
#include "activity/EventItemSpace.h"

#include "activity/Calendar.h"
#include "platform/display/MovieClip.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace activity {

// The frame is stored before setSpriteInstance runs, so it is ready whenever configBaseUI reads
// it.
EventItemSpace::EventItemSpace(int frame) : m_frame(frame) {
  setSpriteInstance("EventItemSpace", Calendar::ASSET);
}

void EventItemSpace::configBaseUI() {
  ui::requirePart<platform::MovieClip>(*this, "_bg")->gotoAndStop(m_frame);
  _spriteInstance->setMouseChildren(false);
}

void EventItemSpace::setText(const std::string& text) {
  ui::requirePart<ui::Label>(*this, "_desc")->setText(text);
}

std::string EventItemSpace::text() const {
  return ui::requirePart<ui::Label>(*this, "_desc")->text();
}

}  // namespace activity
