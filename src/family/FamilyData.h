#pragma once

#include "platform/core/declarations.h"

namespace family {

// The reply readers of module 19 that the table binds; each reads the body from its start and
// hands it to the family model. False: the reply was refused whole and changed nothing.
class FamilyData {
 public:
  // The reset price that the prayer wheel's confirmation names.
  static constexpr int Clifford_Reset_Cost = 10;

  static bool onOperatorResult(platform::ByteArray& body);
  static bool ListFamily(platform::ByteArray& body);
  static bool onDetail(platform::ByteArray& body);
  static bool onMemberlist(platform::ByteArray& body);
  static bool EventList(platform::ByteArray& body);
  static bool EventUpdata(platform::ByteArray& body);
  static bool onInvite(platform::ByteArray& body);
  static bool ApplyList(platform::ByteArray& body);
};

}  // namespace family
