#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "hud/QueueType.h"
#include "platform/core/declarations.h"

namespace hud {

class EventQueueData;
using EventQueueDataPtr = std::shared_ptr<EventQueueData>;

// A timed queue the server runs for the player, and through its static members the list of
// every queue pushed so far. The registry's instance (`queue` of Data) reads the pushes and
// answers the HUD; the records are plain instances, one per queue id, never removed.
class EventQueueData : public core::SubData {
 public:
  // The player table's queue push.
  static void bindPlayerReplies(core::Data& data);
  // --- Kinds (EventType)
  static constexpr int EM_QUEUE_CAVE = 0;
  static constexpr int EM_QUEUE_SCICENCE = 1;
  static constexpr int EM_QUEUE_EARTH_GOD = 2;
  static constexpr int EM_QUEUE_COMBAT = 3;
  static constexpr int EM_QUEUE_STRENGTHEN = 4;
  static constexpr int EM_QUEUE_MINGPAI = 5;
  static constexpr int EM_QUEUE_ANSWER = 6;
  static constexpr int EM_QUEUE_CHESS = 7;
  // --- Statuses
  static constexpr int EM_QUEUE_UNOPEND = 0;
  static constexpr int EM_QUEUE_FREE = 1;
  static constexpr int EM_QUEUE_BUSY = 2;
  // --- Open conditions (the row's `opentype`)
  static constexpr int EM_OPEN_DEFAULT = 0;
  static constexpr int EM_OPEN_GOLD = 1;
  static constexpr int EM_OPEN_VIP = 2;
  static constexpr int EM_OPEN_LEVEL = 3;
  static constexpr int EM_OPEN_CAVE = 4;
  // --- Queue ids other features look up
  static constexpr int MING_PAI_FRESH_QUEUE_ID = 10;
  static constexpr int ANSWER_QUEUE_ID = 11;
  static constexpr int CHESS_QUEUE_ID = 12;
  // --- Target windows compared with a row's `targetui`
  static constexpr const char* BUILD_WIN = "buildingWin";
  static constexpr const char* SCIENCE_WIN = "technologyWin";

  // --- The record
  std::int32_t EventId = 0;
  std::int32_t EventType = 0;
  std::uint32_t LifeTime = 0;  // milliseconds left
  std::int32_t Content = 0;
  std::int32_t Param = 0;
  QueueType::QueuePtr Config;  // null for a queue without a row
  bool isStatusChanged = false;
  std::string busy_name;  // replaces the row's busy text on the label when not empty
  int sortIndex = 0;

  int Status() const { return m_status; }
  // A different value marks the change unless the queue was unopened.
  void setStatus(int status);
  // Seconds left with the fraction.
  double leftSeconds() const { return LifeTime / 1000.0; }
  // Busy, with a row whose time limit the seconds left are below: as good as free.
  bool almostFree() const;

  // --- Replies
  // Push 310 (raw): a count, then per queue id, kind, milliseconds left (uint32), status
  // (int8), content and param. Entries of id -1 are skipped; a body shorter than its count
  // says changes nothing.
  void QueueUpdate(platform::ByteArray& body);

  // --- Queries of the registry's instance
  // The queues the HUD shows, in list order; also kept as _result.
  std::vector<EventQueueDataPtr> getQueueEventInfo(bool bShow = true);
  // -1 when the player meets the queue's open condition, else its `opentype`.
  int checkOpenCondition(int id) const;
  // The refusal text of a checkOpenCondition result; "" for none.
  std::string getFailedDesc(int result) const;
  // The question asked before opening the queue; "" when none is asked.
  std::string getOpenConditionDes(int id) const;

  // --- The list
  static std::vector<EventQueueDataPtr>& _list();
  static std::vector<EventQueueDataPtr>& _result();
  // The HUD label the free-queue tip points at.
  static std::string& current_guid_name();
  // Set when a building, respectively research, queue turned free; the scene clears them.
  static bool& BUILD_FREE();
  static bool& SCIENCE_FREE();

  static EventQueueDataPtr getQueue(int id);
  // The local countdown: the time left becomes `ms` (not below 0); at 0 a busy queue is free.
  static void updateQueueLife(int id, std::int64_t ms);
  static bool hasFreeQueue(int kind);
  // Whole seconds until a queue of the kind is usable; 0 when one is or none is busy.
  static int getLeftTime(int kind);
  // The busy queue of the kind with the least time left; null when none is busy.
  static EventQueueDataPtr getMinLeftItemQueue(int kind);
  // The HUD's sort key of a kind.
  static int sortIndexOf(int kind);

 private:
  int m_status = EM_QUEUE_UNOPEND;
};

}  // namespace hud
