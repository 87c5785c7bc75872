// The static text tables that the language table fills once it is read, in this order.
#include "core/OperatorTipLang.h"
#include "core/utils/LangManager.h"
#include "family/FamilyLang.h"
#include "familywar/FamilyFuncListData.h"
#include "loot/ChessData.h"
#include "loot/DragonData.h"

namespace core {

void LangManager::fillTextTables() {
  family::FamilyLang::intit();
  OperatorTipLang::intit();
  familywar::FamilyFuncListData::init();
  loot::DragonData::init();
  loot::ChessData::init();
}

}  // namespace core
