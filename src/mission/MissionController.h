#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CustomObject.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/registry/SubController.h"
#include "mission/MissionData.h"
#include "mission/MissionType.h"

namespace mission {

// The mission data and table as the chooser, the mission scene and the battle launchers read
// them; every getter reads the data at the moment of the call.
class MissionController : public core::SubControllerWithOwnData<MissionData> {
 public:
  // The lowest unlock level of a town whose hero missions are offered.
  static constexpr int heroMissionNeedPlayerLevel = 20;

  // A normal mission of the chooser, from a mission list entry.
  struct MissionRecord {
    int id = 0;
    int status = 0;
    std::string rank;  // the grade letter, "" for a grade above 5
    int isBoss = 0;    // 1 when the mission has a boss icon
    std::string iconUrl;
    bool isPractice = false;
    int monsterLen = 3;
  };
  struct HeroMissionRecord {
    int id = 0;
    int status = 0;
    int isBoss = 0;
    std::string iconUrl;
    int isFinished = 0;
    std::string rank;
    int allBuyTimes = 0;
    bool isVip3 = false;
    int remainBuyTimes = 0;
    int buyPrice = 0;
  };
  struct HeroMissionList {
    std::vector<HeroMissionRecord> records;
    bool canSaoDang = false;  // a record is finished
  };

  // --- Requests. Ids below 1 are not sent; true when the request went out.
  bool createMission(int missionId, int townId, const core::DataListener& callback = {});
  // Enters the created mission (serverMissionId) at the player's position.
  bool enterMission(float x, float y, const core::DataListener& callback = {});

  // --- The data's fields
  int result() const { return ownData->result; }
  int serverMissionId() const { return ownData->serverMissionId; }
  bool isSelfInMission() const { return ownData->isSelfInMission; }
  int warStatus() const { return ownData->warStatus(); }
  const std::shared_ptr<battle::WarData>& warData() const { return ownData->warData(); }
  const MissionData::Reward& reward() const { return ownData->reward; }
  const std::vector<MissionData::BoxItem>& boxResult() const { return ownData->boxResult; }
  int giftId() const { return ownData->giftId; }
  const std::vector<core::CustomObject::Record>& awardlist() const { return ownData->awardList; }
  int missionId() const { return ownData->missionId; }
  void missionId(int id) { ownData->missionId = id; }
  bool isPass() const { return ownData->isPass != 0; }
  bool isAutoExit() const { return ownData->isPass == 0; }

  // --- The chooser's records
  static const std::vector<MissionType::TownMission>& getrenderTownMission(int townId) {
    return MissionType::getNormalMissionListByTownId(townId);
  }
  static const std::vector<MissionType::TownMission>& getRenderTownHeroMission(int townId) {
    return MissionType::getHeroMissionListByTownId(townId);
  }
  std::vector<MissionRecord> openMission() const;
  HeroMissionList openHeroMission() const;
  // The open towns (by lock) of kind 0 whose lock is at least heroMissionNeedPlayerLevel.
  std::vector<const core::CustomObject::Record*> getOpenedHeroMissionTownList() const;
  // The refresh price times the entries of status 0 with refreshes left.
  int getRefreshAllHeroMissionCost() const;

  // The letter of a grade, a grade of 0 or less counting as A; "" above E.
  static std::string rankOf(int grade);
};

}  // namespace mission
