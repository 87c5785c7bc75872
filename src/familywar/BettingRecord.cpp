/*
 * Shows one HTML text in a panel; its close button detaches the panel from the display without
 * clearing it.
 */
#include "familywar/BettingRecord.h"

#include "familywar/FamilyWarBetting.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace familywar {

BettingRecord::BettingRecord() { setSpriteInstance("BettingRecord", FamilyWarBetting::ASSET); }

BettingRecord::~BettingRecord() {
  // The click callback captures this, so the listeners go before the base is cleared.
  m_listeners.clear();
  baseClear();
}

void BettingRecord::configBaseUI() {
  ui::requirePart<platform::TextField>(*this, "_txt");
  m_listeners.listen(*ui::requirePart(*this, "_close"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // A panel that is already off its parent ignores the click.
                       if (const auto parent = Instance()->parent())
                         parent->removeChild(Instance());
                     });
}

void BettingRecord::setText(const std::string& html) {
  ui::requirePart<platform::TextField>(*this, "_txt")->setHtmlText(html);
}

}  // namespace familywar
