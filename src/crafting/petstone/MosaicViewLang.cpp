/*
 * Looks up the loading text by number and builds the upgrade question as markup, adding the #
 * before the colour itself.
 */
#include "crafting/petstone/MosaicViewLang.h"

#include "core/utils/LangManager.h"

namespace crafting {

std::string MosaicViewLang::Loading() { return core::LangManager::Text(2245); }

std::string MosaicViewLang::UpLevelConfirm(const std::string& colour, const std::string& name) {
  return "你确认消耗掉3个【<font color='#" + colour + "'>" + name + "</font>】来提升此灵石等级吗?";
}

}  // namespace crafting
