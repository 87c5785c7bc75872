/*
 * Writes the configured rename cost into the price line while the layout is set up, and hands the
 * name to Ok as typed.
 */
#include "family/FamilyName.h"

#include "core/utils/Lang.h"
#include "family/FamilyLang.h"

namespace family {

FamilyName::FamilyName() { setSpriteInstance("familyname", ASSET); }

void FamilyName::configBaseUI() {
  FamilyInputWindow::configBaseUI();
  ui::requirePart<platform::TextField>(*this, "_tip")
      ->setText(core::Lang::sprintf(FamilyLang::RENAME_COST(),
                                    ApplyCreateFamily::configNumber("renamecost")));
}

void FamilyName::okPressed() { run(Ok, nameField()->text()); }

void FamilyName::clear() {
  FamilyInputWindow::clear();
  // The callback holds a raw pointer to its view, so it must not stay behind.
  Ok = nullptr;
}

}  // namespace family
