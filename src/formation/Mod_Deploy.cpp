/*
 * Lists the formation module's actions for the codec and routes each listed reply to a reader of
 * the shared DeployData model. Replies arrive in two shapes: raw readers take the message body as
 * it came, decoded readers take the values already split by the record's response types.
 */
#include "formation/Mod_Deploy.h"

#include "core/mvc/connection/Data.h"
#include "formation/DeployData.h"

namespace formation {

const core::ActionList& Mod_Deploy::Actions() {
  static const core::ActionList list{
      {"Deploy_List", &Deploy_List},       {"Set_Deploy", &Set_Deploy},
      {"Active_Deploy", &Active_Deploy},   {"Exchange_Deploy", &Exchange_Deploy},
      {"SET_SKILL", &SET_SKILL},           {"EXCHANGE_SKILL", &EXCHANGE_SKILL},
      {"GET_SKILL_LIST", &GET_SKILL_LIST},
  };
  return list;
}

namespace {

using Model = std::shared_ptr<DeployData>;

// The callback keeps its own shared pointer, so the model lives as long as the registration.
void bindRaw(core::Data& data, const Model& deploy, const core::ActionRecord& record,
             void (DeployData::*reader)(platform::ByteArray&)) {
  data.registerDataCallback(
      record, [deploy, reader](const core::Reply& reply) { ((*deploy).*reader)(reply.body); });
}

void bindDecoded(core::Data& data, const Model& deploy, const core::ActionRecord& record,
                 void (DeployData::*reader)(const core::ValueList&)) {
  data.registerDataCallback(record, [deploy, reader](const core::Reply& reply) {
    // A reply without decoded values is dropped, leaving the model as it was.
    if (reply.values) ((*deploy).*reader)(*reply.values);
  });
}

}  // namespace

void Mod_Deploy::registerHandlers(core::Data& data) {
  const auto deploy = data.deploy();
  // The three records bound raw are the ones marked ignore.
  bindRaw(data, deploy, Deploy_List, &DeployData::updateDeployList);
  bindDecoded(data, deploy, Set_Deploy, &DeployData::updateDeployInfo);
  bindRaw(data, deploy, Active_Deploy, &DeployData::updateDeployResult);
  bindDecoded(data, deploy, Exchange_Deploy, &DeployData::exchangeDeployInfo);
  bindDecoded(data, deploy, SET_SKILL, &DeployData::updateSkillInfo);
  bindDecoded(data, deploy, EXCHANGE_SKILL, &DeployData::exchangeSkillInfo);
  bindRaw(data, deploy, GET_SKILL_LIST, &DeployData::updateSkillList);
}

}  // namespace formation
