/*
 * Binds the creation window's sprite parts, writes the configured price into the tip, and hands
 * the typed name with the chosen logo to the Ok callback.
 */
#include "family/FamilyCreate.h"

#include "core/utils/Lang.h"
#include "family/FamilyLang.h"
#include "platform/display/DisplayObjectContainer.h"

namespace family {

FamilyCreate::FamilyCreate() { setSpriteInstance("familycreate", ASSET); }

void FamilyCreate::configBaseUI() {
  FamilyInputWindow::configBaseUI();
  m_signLayer = ui::requirePart<platform::DisplayObjectContainer>(*this, "_signLayer");
  ui::requirePart<platform::TextField>(*this, "_tip")
      ->setText(core::Lang::sprintf(FamilyLang::FAMILY_CREATE_COST(),
                                    ApplyCreateFamily::configNumber("costgold")));
}

void FamilyCreate::okPressed() { run(Ok, nameField()->text(), m_logo); }

void FamilyCreate::clear() {
  FamilyInputWindow::clear();
  // Drops the handler, which captures whatever the installing view put in it.
  Ok = nullptr;
}

}  // namespace family
