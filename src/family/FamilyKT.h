#pragma once

#include "family/FamilyInputWindow.h"
#include "family/IFamilyKT.h"

namespace family {

// The group-number dialog, the symbol "familykt": `_name` takes only the digits 0 to 9.
class FamilyKT : public FamilyInputWindow<IFamilyKT> {
 public:
  static constexpr const char* ASSET = "FamilyKT";

  FamilyKT();

  void clear() override;

 protected:
  void configBaseUI() override;
  void okPressed() override;
};

}  // namespace family
