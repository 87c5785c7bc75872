#include "family/FamilyEvent.h"

namespace family {

std::string FamilyEvent::s_time() const { return {}; }
std::string FamilyEvent::s_content() const { return content; }

}  // namespace family
