#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace home {

// The gold tree's model; the tree window reads the push it takes whole.
class TreeData : public core::SubData {
 public:
  void updateTree(platform::ByteArray&) {}
};

}  // namespace home
