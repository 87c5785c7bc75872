#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Value.h"
#include "platform/core/declarations.h"

namespace escort {

namespace road {
class Move;
}  // namespace road

// One runner on the road, shared by the model, the road window and the runner figure.
struct TakeBibleInfo {
  static constexpr int TOTAL_CAN_ROB_TIMES = 2;

  std::string id;  // the runner's player GUID
  std::string name;
  int level = 0;
  int role = 0;      // 1 to 5
  int leftTime = 0;  // seconds, as last received
  std::int64_t endTime = 0;  // the arrival moment on the client clock (ms)
  int beRobTimes = 0;
  int totalCanRobTimes = TOTAL_CAN_ROB_TIMES;
  int money = 0;  // the rob reward, scaled by the level difference
  int rep = 0;
  int protectMoney = 0;  // the owner's reward on arrival
  int protectRep = 0;
  bool isMine = false;
  std::string protectNickname;
  std::string protectName;   // the role's name as HTML, set by the runner
  std::weak_ptr<road::Move> mc;    // the runner drawing this record, while on the road
};

using TakeBibleInfoPtr = std::shared_ptr<TakeBibleInfo>;

// The escort model: the own counters, the role of the next escort and the runners on the
// road. The snapshot (908) and the runner change (913) are read whole into locals before
// anything changes, so a short body or a count past its end changes nothing.
class TakeBibleData : public core::SubData {
 public:
  static constexpr int TopRoleId = 5;
  static constexpr std::size_t HEAD_SIZE = 40;
  static constexpr std::size_t ENTRY_SIZE = 84;

  // --- Readers
  void updatePlayerList(platform::ByteArray& body);
  void updateProtectedRole(const core::ValueList& values);
  void addPlayer(platform::ByteArray& body);

  // The first record with that GUID, or null.
  TakeBibleInfoPtr getTakeBibleInfoById(const std::string& id) const;
  // The percentage of a rob reward across a level difference (own minus other); 0 without a row.
  static int robPercent(int levelDifference);
  // amount × percent / 100, halves rounded up.
  static int scaled(int amount, int percent);

  int currentRole() const { return m_currentRole; }
  const std::vector<TakeBibleInfoPtr>& playerTakeBibleList() const { return m_list; }

  int canTakeBibleTimes = 0;
  int canRobTimes = 0;
  int cdTime = 0;  // seconds; -1 when the last message carried another player's counters
  int leftTakeBibleTime = 0;
  TakeBibleInfoPtr newPlayer;
  std::string deleteUid = core::DataUtils::GUID_INVALID;

 private:
  struct Entry {
    std::string uid;
    std::string uname;
    int level = 0;
    int roleId = 0;
    int leftTime = 0;
    int beRobCount = 0;
    int robMoney = 0;
    int robRep = 0;
    int protectMoney = 0;
    int protectRep = 0;
  };
  static Entry readEntry(platform::ByteArray& body);
  void fill(TakeBibleInfo& record, const Entry& entry) const;
  std::string ownId() const;
  std::int64_t now() const;

  int m_currentRole = 1;
  std::vector<TakeBibleInfoPtr> m_list;
};

}  // namespace escort
