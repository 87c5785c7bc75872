#include "loot/ChessData.h"

#include "loot/ChessViewLang.h"

namespace loot {

std::vector<std::string> ChessData::AWARD_TYPE_NAMES;

void ChessData::init() {
  AWARD_TYPE_NAMES = {ChessViewLang::Award0(), ChessViewLang::Award1(), ChessViewLang::Award2(),
                      ChessViewLang::Award3(), ChessViewLang::Award4(), ChessViewLang::Award5(),
                      ChessViewLang::Award6(), ChessViewLang::Award7()};
}

}  // namespace loot
