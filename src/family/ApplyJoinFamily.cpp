/*
 * Decides whether the own player may apply to a family and gives the tip to show when not. The
 * player's state yields a code, the table below maps it to a text, and applyRefusal puts the
 * target family's own setting in front of both.
 */
#include "family/ApplyJoinFamily.h"

#include <cstdlib>

#include "character/PlayerController.h"
#include "core/CustomObject.h"
#include "core/mvc/registry/Controller.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyLang.h"
#include "family/FamilySearchLang.h"

namespace family {

namespace {

struct FailedText {
  int code;
  std::string (*text)();
};
// Holds the text functions rather than texts, so a text is fetched only when its check fails.
constexpr FailedText kFailedTexts[] = {
    {ApplyJoinFamily::JOIN_CHECK_HAS_FAMILY, &FamilyLang::HASJOINED_FAILED},
    {ApplyJoinFamily::JOIN_CHECK_LEVEL_LOW, &FamilyLang::JOIN_LEVEL_FAILED}};

// The player level an application needs; a missing row or value reads as 0.
int applyLevel() {
  return std::atoi(
      core::CustomObject::field(FamilyConfig::getFamilyconfig(), "applylevel").c_str());
}

}  // namespace

int ApplyJoinFamily::checkJoinCondition() {
  if (Family::hasFamily()) return JOIN_CHECK_HAS_FAMILY;
  const auto level = core::Controller::getInstance().playerCtrl()->level();
  if (level < applyLevel()) return JOIN_CHECK_LEVEL_LOW;
  return JOIN_CHECK_PASSED;
}

std::string ApplyJoinFamily::getJoinConditionFailedDes(int code) {
  for (const FailedText& entry : kFailedTexts) {
    if (entry.code == code) return entry.text();
  }
  return {};
}

std::string ApplyJoinFamily::applyRefusal(const std::string& guid) {
  // A family missing from the registry skips this check, and the player's own state alone decides.
  if (const auto record = Family::getFamily(guid); record && record->refuseacceptApply) {
    return FamilySearchLang::NoAcceptApply();
  }
  return getJoinConditionFailedDes(checkJoinCondition());
}

}  // namespace family
