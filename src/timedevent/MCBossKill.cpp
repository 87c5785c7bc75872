/*
 * Puts html into the symbol's one text field and fits the field to it.
 */
#include "timedevent/MCBossKill.h"

#include "platform/text/TextField.h"
#include "timedevent/WorldBossMapUI.h"
#include "ui/SymbolParts.h"

namespace timedevent {

MCBossKill::MCBossKill() { setSpriteInstance("MCBossKill", WorldBossMapUI::ASSET); }

MCBossKill::~MCBossKill() { baseClear(); }

void MCBossKill::configBaseUI() { ui::requirePart<platform::TextField>(*this, "TFName"); }

void MCBossKill::reset() { html(""); }

void MCBossKill::html(const std::string& text) {
  const auto field = ui::requirePart<platform::TextField>(*this, "TFName");
  field->setHtmlText(text);
  // Measured after the text is set: a text 60 high gives a field 64 high.
  field->setHeight(field->textHeight() + 4);
}

}  // namespace timedevent
