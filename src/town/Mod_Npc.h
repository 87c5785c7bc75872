#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace town {

// The table of module 3 (NPCs): event lists, shops, buying, selling and buying back, gift
// codes and the family operations started at an NPC. Every reply is read raw.
class Mod_Npc {
 public:
  static constexpr const char* NAME = "Mod_Npc";
  static constexpr int MODULE = 3;

  // Request 131 with the NPC id; reply 132 lists its events.
  static inline const core::ActionRecord ShowEventList{.protocol_req = 131,
                                                       .protocol_res = 132,
                                                       .ignore = true,
                                                       .module = MODULE,
                                                       .action = 0,
                                                       .request = {core::DataUtils::IntUtil}};
  // Reply 134 is shared with the active-value and family shops.
  static inline const core::ActionRecord OpenShop{
      .protocol_req = 133,
      .protocol_res = 134,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};
  static inline const core::ActionRecord SellItem{
      .protocol_req = 136,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                  core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord BuyItem{
      .protocol_req = 135,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 3,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                  core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Never sent; the buy-back list is pushed.
  static inline const core::ActionRecord Repurchase{.protocol_req = -1,
                                                    .protocol_res = 143,
                                                    .ignore = true,
                                                    .module = MODULE,
                                                    .action = 4,
                                                    .request = {core::DataUtils::IntUtil}};
  // Request 1060 with the own GUID and the 32-byte code; reply 1062 is the result.
  static inline const core::ActionRecord Keys{
      .protocol_req = 1060,
      .protocol_res = 1062,
      .ignore = true,
      .module = MODULE,
      .action = 5,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::MultiByteUtil}};
  // Request 133 with an event id and kind; reply 147 enters the family war scene.
  static inline const core::ActionRecord FamilyOperate{
      .protocol_req = 133,
      .protocol_res = 147,
      .ignore = true,
      .module = MODULE,
      .action = 6,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace town
