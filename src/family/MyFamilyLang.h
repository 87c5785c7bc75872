#pragma once

#include <string>

namespace family {

// Texts of the own family window's layout: the placeholders of an empty notice and group
// number.
class MyFamilyLang {
 public:
  static std::string DefaultNotice();
  static std::string DefaultNoticeGroupnum();
};

}  // namespace family
