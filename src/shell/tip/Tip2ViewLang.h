#pragma once

#include <string>

namespace shell {

class Tip2ViewLang {
 public:
  // The description of the notice's asset load.
  static std::string LoadInfo();
  // The content of a notice given none.
  static std::string TipContent();
};

}  // namespace shell
