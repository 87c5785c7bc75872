#pragma once

#include <string>

namespace family {

// Texts of the family event log.
class FamilyEventViewLang {
 public:
  // The loading panel's text for the event log's movie.
  static std::string Loading();
};

}  // namespace family
