#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace timedevent {

// The table of module 26, the nightmare tower. Every reply is read raw by the tower's model.
class Mod_MengYan {
 public:
  static constexpr const char* NAME = "Mod_MengYan";
  static constexpr int MODULE = 26;

  // The monsters of a layer (int32); reply 992: layer, count, five ids, seconds left.
  static inline const core::ActionRecord REQUST_MONSTER_LIST{
      .protocol_req = 991,
      .protocol_res = 992,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil}};
  // A fight on a layer (int32) against a monster (int8); reply 994 is its tower-style report.
  static inline const core::ActionRecord REQUST_FIGHT{
      .protocol_req = 993,
      .protocol_res = 994,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};
  // The top ten of a layer: the own player's GUID, the layer (int32); reply 997.
  static inline const core::ActionRecord REQUST_RANKING_LIST{
      .protocol_req = 996,
      .protocol_res = 997,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // Leaving the tower; no fields, no reply.
  static inline const core::ActionRecord REQUST_QUEST{
      .protocol_req = 999, .ignore = true, .module = MODULE, .action = 3};
  // Push 998: the event opens (1) or closes (0), one byte.
  static inline const core::ActionRecord UPDATE_IS_OPEN{
      .protocol_res = 998, .ignore = true, .module = MODULE, .action = 4};

  // The records named in lookups and descriptions: none.
  static const core::ActionList& Actions();
  // Binds the replies to the readers of the tower's model.
  static void registerHandlers(core::Data& data);
};

}  // namespace timedevent
