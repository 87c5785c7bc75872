/*
 * Rewinds each reply body to position 0 and passes it to a static reader of Family, whose verdict
 * goes back unchanged. Nothing is kept between calls, so a body that was already partly read still
 * parses from its first byte.
 */
#include "family/FamilyData.h"

#include "family/Family.h"
#include "platform/core/ByteArray.h"

namespace family {

bool FamilyData::onOperatorResult(platform::ByteArray& body) {
  body.setPosition(0);
  return Family::onOperatorResult(body);
}
bool FamilyData::ListFamily(platform::ByteArray& body) {
  body.setPosition(0);
  return Family::ListFamily(body);
}
bool FamilyData::onDetail(platform::ByteArray& body) {
  body.setPosition(0);
  return Family::onDetail(body);
}
bool FamilyData::onMemberlist(platform::ByteArray& body) {
  body.setPosition(0);
  return Family::onMemberlist(body);
}
bool FamilyData::EventList(platform::ByteArray& body) {
  body.setPosition(0);
  // The model's reader is onEventList; EventList on a family is the log itself.
  return Family::onEventList(body);
}
bool FamilyData::EventUpdata(platform::ByteArray& body) {
  body.setPosition(0);
  return Family::EventUpdata(body);
}
bool FamilyData::onInvite(platform::ByteArray& body) {
  body.setPosition(0);
  return Family::onInvite(body);
}
bool FamilyData::ApplyList(platform::ByteArray& body) {
  body.setPosition(0);
  return Family::ApplyList(body);
}

}  // namespace family
