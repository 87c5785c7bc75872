/*
 * Answers whether the glyph's skill is learned by asking the formation controller on each call.
 */
#include "items/ItemGlyph.h"

#include "core/mvc/registry/Controller.h"
#include "formation/DeployController.h"

namespace items {

bool ItemGlyph::hasLearn() const {
  return core::Controller::getInstance().deployCtrl()->hasSkillLearned(
      ItemType::intField(config(), "skil"));
}

}  // namespace items
