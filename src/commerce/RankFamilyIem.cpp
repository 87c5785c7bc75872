/*
 * Draws a family's row by replacing two steps of RankItem, the own-row test and the text writing;
 * setData still chooses the colour and the visibility.
 */
#include "commerce/RankFamilyIem.h"

#include "commerce/RankInfo.h"

namespace commerce {

RankFamilyIem::RankFamilyIem() : RankItem("RankFamilyItem") {}

bool RankFamilyIem::isOwn(const RankInfo& shown) const { return shown.isselfFamily(); }

void RankFamilyIem::render(const RankInfo& shown, const std::string& color) {
  setText("_rank", std::to_string(shown.rank), color);
  setText("_Name", shown.name, color);
  setText("_level", std::to_string(shown.level), color);
  setText("_other", std::to_string(shown.value), color);
}

}  // namespace commerce
