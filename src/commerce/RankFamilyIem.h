#pragma once

#include <string>

#include "commerce/RankItem.h"

namespace commerce {

// A family row of the ranking window, the symbol "RankFamilyItem" of the "RankView" movie:
// place, family name, level and family experience, yellow for the own family.
class RankFamilyIem : public RankItem {
 public:
  RankFamilyIem();

 protected:
  void render(const RankInfo& row, const std::string& color) override;
  bool isOwn(const RankInfo& row) const override;
};

}  // namespace commerce
