#pragma once

#include <string>

namespace crafting {

// The spirit-stone texts; WhenOpen carries the pet level at which a hole opens ($<1>).
class PetStoneLang {
 public:
  static std::string PutHere();
  static std::string WhenOpen();
};

}  // namespace crafting
