#pragma once

#include "core/CustomObject.h"

namespace family {

// The post permissions of the game configuration (section `FamilyPermissions`), each row read
// on its first lookup and kept; a post without a row gives an empty row, which grants nothing.
class FamilyPermissonConfig {
 public:
  static void init();

  // id, permission (the post's bit mask).
  static const core::CustomObject::Record& getPermisson(int id);
};

}  // namespace family
