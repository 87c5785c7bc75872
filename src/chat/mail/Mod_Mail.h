#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace chat {

// The table of module 20, the mail box. Every reply reaches its reader raw.
class Mod_Mail {
 public:
  static constexpr const char* NAME = "Mod_Mail";
  static constexpr int MODULE = 20;

  // The mail list of the own box (request: own GUID; reply MailData::updateMailList).
  static inline const core::ActionRecord OPEN_MAIL{.protocol_req = 980,
                                                   .protocol_res = 981,
                                                   .ignore = true,
                                                   .module = MODULE,
                                                   .action = 0,
                                                   .request = {core::DataUtils::GuidUtil}};
  // Marks a mail read: sender GUID and mail index; no reply.
  static inline const core::ActionRecord READ_MAIL{
      .protocol_req = 982,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // Deletes a mail (sender GUID, index), or every mail (GUID_INVALID, -1); no reply.
  static inline const core::ActionRecord DELETE_MAIL{
      .protocol_req = 983,
      .ignore = true,
      .module = MODULE,
      .action = 3,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // Sends a mail: own GUID, receiver GUID, then the own name and the receiver's name (32 bytes
  // each), the title (64) and the content (256) as fixed blocks; no reply.
  static inline const core::ActionRecord SEED_MAIL{
      .protocol_req = 984,
      .ignore = true,
      .module = MODULE,
      .action = 4,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::GuidUtil,
                  core::DataUtils::MultiByteUtil, core::DataUtils::MultiByteUtil,
                  core::DataUtils::MultiByteUtil, core::DataUtils::MultiByteUtil}};
  // The push of new mail: one GUID (MailData::updateNewMail).
  static inline const core::ActionRecord HAS_NEW_MAIL{
      .protocol_res = 985, .ignore = true, .module = MODULE, .action = 5};

  // The records named in lookups and descriptions: none.
  static const core::ActionList& Actions();
  // Binds the list reply and the new-mail push to the mail model.
  static void registerHandlers(core::Data& data);
};

}  // namespace chat
