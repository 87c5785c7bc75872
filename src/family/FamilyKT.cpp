/*
 * An input window that accepts only digits and hands the text to Ok.
 */
#include "family/FamilyKT.h"

namespace family {

FamilyKT::FamilyKT() { setSpriteInstance("familykt", ASSET); }

void FamilyKT::configBaseUI() {
  FamilyInputWindow::configBaseUI();
  // The field exists only once the base has configured it.
  nameField()->setRestrict("0-9");
}

void FamilyKT::okPressed() { run(Ok, nameField()->text()); }

void FamilyKT::clear() {
  FamilyInputWindow::clear();
  Ok = nullptr;
}

}  // namespace family
