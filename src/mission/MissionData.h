#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/CustomObject.h"
#include "core/mvc/registry/SubData.h"
#include "mission/Mod_Mission.h"
#include "platform/core/declarations.h"

namespace battle {
class WarData;
}

namespace mission {

// What the server says about missions: the chooser's mission list, the create and enter
// results, the last battle report, the pass reward and the last opened box. Every reader reads
// its whole body from the start first and changes the model only then; a body that ends early
// raises platform::EndOfDataError and changes nothing.
class MissionData : public core::SubData {
 public:
  // Leaving a mission moves the own player back to its town and ends the own run; a
  // mission entry outstanding claims the town entry's reply (103 answers both).
  static void bindPlayerReplies(core::Data& data);
  // Reward ids up to this are special rewards (silver, ingots, ...), above it items.
  static constexpr int SOURCE_ID_OFFSET = 1000;
  // The most entries of reply 129 that are kept; further ones are read and dropped.
  static constexpr std::size_t MAX_MISSIONS = 256;

  // Mission id, status, grade (0 none, 1..5 A..E), boss flag (always 0), hero refreshes left.
  using Entry = std::vector<int>;
  struct Reward {
    int rep = 0;  // prestige, given on the first pass only
    int score = 0;
    int level = 0;
    std::string desc;                                // the score's evaluation text
    std::vector<core::CustomObject::Record> reward;  // the gift records of the run
  };
  struct BoxItem {
    std::string icon;
    std::string itemName;  // markup of getFallItemDesc
    int itemNum = 0;

    bool operator==(const BoxItem&) const = default;
  };

  // --- Reply readers (raw bodies, from the start)
  // 129: int32 n, n × (int32 id, int8 status, int8 grade, uint8 refreshes left).
  void setMissionList(platform::ByteArray& body);
  // 120: int32 result, int32 server mission id. Taken only while a Create_Mission is
  // outstanding, since the family war's scene preparation answers with 120 too.
  bool createMission(platform::ByteArray& body);
  // 103: int8 result, int32 id, int8 passed flag, float32 x, float32 y, text[20] GUID. Read
  // only while an Enter_Mission is outstanding, since a town entry answers with 103 too.
  void enterMission(platform::ByteArray& body);
  // 401: a battle report into a fresh model.
  void fightMonster(platform::ByteArray& body);
  // 521: passed flag, score, grade, gift box id.
  void updateBoxReward(platform::ByteArray& body);
  // 235: int32 box id, int8 n, n × (int32 reward id, int32 count).
  void showResult(platform::ByteArray& body);
  // 127: leaving a mission ends the own run.
  void leaveMission() { isSelfInMission = false; }

  // Marks a Create_Mission as sent; the next 120 is then the mission's.
  void expectCreate() { m_createOutstanding = true; }
  bool createOutstanding() const { return m_createOutstanding; }
  // Marks an Enter_Mission as sent; the next 103 is then the mission's.
  void expectEnter() { m_enterOutstanding = true; }
  bool enterOutstanding() const { return m_enterOutstanding; }

  static std::string getFallItemDesc(const std::string& color, const std::string& name);
  // A reward id's icon and wrapped name: an item above SOURCE_ID_OFFSET, a reward kind
  // (silver, ingots ...) up to it.
  static BoxItem boxItem(int id, int count);

  const std::vector<Entry>& missionList() const { return m_missionList; }
  const std::shared_ptr<battle::WarData>& warData() const { return m_warData; }
  int warStatus() const { return m_warStatus; }

  int result = Mod_Mission::SUCCESS;
  int missionId = 1;
  int serverMissionId = 0;
  bool isSelfInMission = false;
  int isPass = 0;
  int giftId = 0;
  std::vector<core::CustomObject::Record> awardList;
  Reward reward;
  std::vector<BoxItem> boxResult;

 private:
  std::vector<Entry> m_missionList{{1, 0, 15, 0}};
  std::shared_ptr<battle::WarData> m_warData;
  int m_warStatus = Mod_Mission::SUCCESS;
  bool m_enterOutstanding = false;
  bool m_createOutstanding = false;
};

}  // namespace mission
