/*
 * Describes the packets of the family module as constant records: request and reply numbers, the
 * action and the order of the request's fields. A record with only protocol_req has no reply
 * number of its own; the outcome of LevelUp, for one, is read from the operation result. A record
 * with only protocol_res is for receiving, and one with both pairs a question with its answer.
 * registerHandlers ties reply records to their readers.
 */
#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
// The declaration is enough here, because registerHandlers takes Data by reference.
class Data;
}  // namespace core

namespace family {

// The table of module 19, families. Every reply reaches its reader raw. Most operations travel
// as the operation packet, whose first int32 is the operation code; the repeat guard of the
// packet counts per operation code, so different operations may leave together.
class Mod_Family {
 public:
  static constexpr const char* NAME = "Mod_Family";
  // MODULE and OP_PACKET have to stay above the records: the initializer of a static member sees
  // only names declared before it.
  static constexpr int MODULE = 19;
  // Records that share this number differ on the wire by the operation code in their first IntUtil
  // field, so a request list of one IntUtil is the code without an argument.
  static constexpr int OP_PACKET = 770;

  // The operation result: code, three parameters and, for 0 and 64, the new family's GUID.
  static inline const core::ActionRecord OPERATOR_RESULT{
      .protocol_res = 771, .ignore = true, .module = MODULE, .action = 0};
  // The text stands between the two integers. APPLY likewise ends in an integer, but has a GUID in
  // the middle.
  static inline const core::ActionRecord NEWFAMILY{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil,
                  core::DataUtils::IntUtil}};
  // Carries the code alone, so the body names no family.
  static inline const core::ActionRecord DISMISS{.protocol_req = OP_PACKET,
                                                 .ignore = true,
                                                 .module = MODULE,
                                                 .action = 2,
                                                 .request = {core::DataUtils::IntUtil}};
  // Takes a string where Fire and RECRUIT take a GUID, so the two kinds of argument cannot be
  // swapped.
  static inline const core::ActionRecord INVITE{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 3,
      .request = {core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil}};
  // Same body as DISMISS. Only the code tells leaving from dissolving, so the field list would not
  // reveal a wrong code.
  static inline const core::ActionRecord Exit{.protocol_req = OP_PACKET,
                                              .ignore = true,
                                              .module = MODULE,
                                              .action = 4,
                                              .request = {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord APPLY{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 5,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // Code and string, the same layout as INVITE, ModifyPlacard, ModifyKT and SEARCH.
  static inline const core::ActionRecord Rename{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 6,
      .request = {core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil}};
  static inline const core::ActionRecord ModifyPlacard{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 7,
      .request = {core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil}};
  // The GUID is that of the chosen member: MyFamilyView::onDrivenOut passes Family::Fire as the
  // operation to run once the player agrees.
  static inline const core::ActionRecord Fire{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 8,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  // The window offers this as becoming an elder and Depose_Elder as becoming a plain member; after
  // the code both carry just a GUID.
  static inline const core::ActionRecord Appoint_Elder{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 9,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord Depose_Elder{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 10,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord TRANSFER{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 11,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord RECRUIT{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 12,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord REFUSE{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 13,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  // A search shares the detail's action: its answer is a detail.
  static inline const core::ActionRecord SEARCH{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 14,
      .request = {core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil}};
  // Holds the reply number 773 for SEARCH as well, so registerHandlers binds this record and not
  // SEARCH. It asks by GUID, SEARCH by text.
  static inline const core::ActionRecord DETAIL{
      .protocol_req = OP_PACKET,
      .protocol_res = 773,
      .ignore = true,
      .module = MODULE,
      .action = 14,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  // The list comes back as its own packet, 772, rather than as an operation result.
  static inline const core::ActionRecord FAMILYLIST{.protocol_req = OP_PACKET,
                                                    .protocol_res = 772,
                                                    .ignore = true,
                                                    .module = MODULE,
                                                    .action = 15,
                                                    .request = {core::DataUtils::IntUtil}};
  // Without protocol_req the record cannot be used to ask; it serves registerHandlers to bind
  // EventList. FAMILY_EVENT_UPDATA and FAMILY_INVITE are receive-only in the same way.
  static inline const core::ActionRecord FAMILY_EVENT_LIST{
      .protocol_res = 774, .ignore = true, .module = MODULE, .action = 16};
  static inline const core::ActionRecord FAMILY_EVENT_UPDATA{
      .protocol_res = 775, .ignore = true, .module = MODULE, .action = 17};
  static inline const core::ActionRecord FAMILY_INVITE{
      .protocol_res = 776, .ignore = true, .module = MODULE, .action = 18};
  // Leaves in its own packet, so the operation-code rule of packet 770 does not cover its single
  // integer.
  static inline const core::ActionRecord FAMILY_Contribute{.protocol_req = 777,
                                                           .ignore = true,
                                                           .module = MODULE,
                                                           .action = 19,
                                                           .request = {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord ModifySeting{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 20,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // The action numbers skip 21 here: ModifySeting has 20 and this record 22, so an action cannot
  // be derived from a record's position.
  static inline const core::ActionRecord LevelUp{.protocol_req = OP_PACKET,
                                                 .ignore = true,
                                                 .module = MODULE,
                                                 .action = 22,
                                                 .request = {core::DataUtils::IntUtil}};
  // The argument is text even though the window's field accepts digits only, so leading zeros
  // survive and no integer range limits it.
  static inline const core::ActionRecord ModifyKT{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 23,
      .request = {core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil}};
  // The argument is an integer, matching the logo number that MyFamilyView::onSelect hands to
  // Family::ChangeSign.
  static inline const core::ActionRecord ChangeSign{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 24,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // The family shop; reply 134 is shared with the NPC and active-value shops.
  static inline const core::ActionRecord OpenShop{.protocol_req = 305,
                                                  .protocol_res = 134,
                                                  .ignore = true,
                                                  .module = MODULE,
                                                  .action = 25,
                                                  .request = {core::DataUtils::IntUtil}};
  // Asks by GUID like DETAIL. MyFamilyView::show requests both, and its listener does not depend
  // on which reply comes first.
  static inline const core::ActionRecord MEMBERLIST{
      .protocol_req = OP_PACKET,
      .protocol_res = 780,
      .ignore = true,
      .module = MODULE,
      .action = 26,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord Develop{
      .protocol_req = 782,
      .ignore = true,
      .module = MODULE,
      .action = 27,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord LEVEL_UP_GUARD{.protocol_req = OP_PACKET,
                                                        .ignore = true,
                                                        .module = MODULE,
                                                        .action = 28,
                                                        .request = {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord INCENSE{
      .protocol_req = OP_PACKET,
      .ignore = true,
      .module = MODULE,
      .action = 29,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Shares the incense counters' action.
  static inline const core::ActionRecord BUY_INCENSE_TIMES{.protocol_req = OP_PACKET,
                                                           .ignore = true,
                                                           .module = MODULE,
                                                           .action = 30,
                                                           .request = {core::DataUtils::IntUtil}};
  // The counters belong to the player, so PlayerData reads this reply. It is also the one record
  // that Actions() lists.
  static inline const core::ActionRecord UPDATE_INCENSE_TIMES{
      .protocol_res = 522, .ignore = true, .module = MODULE, .action = 30};
  // No request list is given, so the record describes no body fields.
  static inline const core::ActionRecord CLIFFORD{
      .protocol_req = 781, .ignore = true, .module = MODULE, .action = 31};
  static inline const core::ActionRecord ApplyList{.protocol_req = OP_PACKET,
                                                   .protocol_res = 784,
                                                   .ignore = true,
                                                   .module = MODULE,
                                                   .action = 32,
                                                   .request = {core::DataUtils::IntUtil}};
  // Like CLIFFORD it lists no request fields, but it has an answer, 786, which goes through the
  // strict reader.
  static inline const core::ActionRecord FamilyWarStatusRequest{
      .protocol_req = 785, .protocol_res = 786, .ignore = true, .module = MODULE, .action = 33};

  // The records named in lookups and descriptions.
  static const core::ActionList& Actions();
  // Binds the replies to the family model, the shop reader, the player's incense counters and
  // the activity list's war state, in that order.
  static void registerHandlers(core::Data& data);
};

}  // namespace family
