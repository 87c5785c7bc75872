/*
 * Finds the own player, passing a null root on as null, and shows a refusal tip when a View
 * instance exists; without one the refusal still returns false.
 */
#include "loot/dragon/DragonRefusal.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "loot/DragonViewLang.h"

namespace loot {

const character::PlayerData* DragonRefusal::player(core::Data* root) {
  return root != nullptr ? root->player().get() : nullptr;
}

bool DragonRefusal::refuse(const std::string& text) {
  if (core::View::hasInstance()) core::View::getInstance().showTip(text, DragonViewLang::AutoBack());
  return false;
}

}  // namespace loot
