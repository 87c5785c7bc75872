#pragma once

#include <array>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/registry/SubController.h"
#include "familywar/FamilyWarData.h"

namespace familywar {

// The war scene's queries over the family war model, and the war operation that the activity
// list, the war tip and the activity strip share.
class FamilyWarController : public core::SubControllerWithOwnData<FamilyWarData> {
 public:
  // Sends the war scene's preparation 125 for the town; whether it went out.
  bool prepareEnterScene(int townId, const core::DataListener& listener);
  int familyWarSceneId() const { return ownData->serverFamilyWarSceneId(); }
  int result() const { return ownData->result(); }
  const std::array<Side, 2>& familyList() const { return ownData->bossList(); }
  const BossRecord* getFamilyBossInfo(int position) const {
    return ownData->getFamilyBossInfo(position);
  }
  bool isWarStart() const { return ownData->warPrepareTime() <= 0 && ownData->warLeftTime() > 0; }
  void clear() { ownData->clear(); }
  const std::string& bettingRecord() const { return ownData->bettingRecord(); }

  // Sends the war operation 159 with a flag of FamilyWarActivityEnum, under the repeat guard;
  // for BETTING the bracket push first becomes the bracket window's, which each later push
  // then opens or refreshes. Whether it went.
  bool operate(int flag);
  // The next family operation reply 147 enters the war scene; the hook takes itself off
  // first. Hooking again while it waits changes nothing.
  void hookWarScene();

 private:
  core::DataListener m_enterWarScene;  // made at its first use, once the registry holds this
};

}  // namespace familywar
