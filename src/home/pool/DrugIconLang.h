#pragma once

#include <string>

namespace home {

// The drug cell's hover tip.
class DrugIconLang {
 public:
  static std::string DrugName();  // 1470
  static std::string DrugExp();   // 1471
};

}  // namespace home
