/*
 * Shows one event of the family log as a row and passes clicks on its links to the owner. The base
 * class's symbol gets its hover and link listeners in configBaseUI, setData fills the texts, and
 * clear undoes both and forgets the owner's callback.
 */
#include "family/EventBox.h"

#include "family/FamilyEvents.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace family {

EventBox::EventBox() { setSpriteInstance("EventBox", FamilyEvents::ASSET); }

EventBox::~EventBox() { m_listeners.clear(); }

void EventBox::configBaseUI() {
  const auto light = ui::requirePart(*this, "_McLight");
  const std::pair<const char*, bool> hover[] = {{platform::MouseEvent::ROLL_OVER, true},
                                                {platform::MouseEvent::ROLL_OUT, false}};
  for (const auto& [type, on] : hover) {
    // The handler owns a reference to the highlight and its own copy of the flag, so it needs
    // nothing from the loop later.
    m_listeners.listen(*_spriteInstance, type,
                       [light, on = on](platform::Event&) { light->setVisible(on); });
  }
  m_listeners.listen<platform::TextEvent>(*ui::requirePart(*this, "_TxtMsg"),
                                          platform::TextEvent::LINK,
                                          [this](platform::TextEvent& event) {
                                            // Calls a copy, so the callback stays alive even if it
                                            // resets onTextLink while running.
                                            if (const LinkCallback callback = onTextLink)
                                              callback(event.text);
                                          });
}

void EventBox::setData(std::optional<FamilyEvent> event) {
  m_data = std::move(event);
  // Without an event the text fields keep what they showed before.
  if (!m_data) return;
  ui::requirePart<platform::TextField>(*this, "_TxtMsg")->setHtmlText(m_data->s_content());
  ui::requirePart<platform::TextField>(*this, "_TxtTime")->setText(m_data->s_time());
}

void EventBox::clear() {
  m_listeners.clear();
  onTextLink = nullptr;
  m_data.reset();
  baseClear();
}

}  // namespace family
