#include "family/FamilyMember.h"

namespace family {

std::string FamilyMember::posDes() const { return {}; }
std::string FamilyMember::sportsPos() const { return "--"; }
std::string FamilyMember::offlineTimeStr() const { return {}; }
bool FamilyMember::isself() const { return false; }

}  // namespace family
