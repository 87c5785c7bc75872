/*
 * Keeps the player's timed queues and answers questions about them: which to show, which are free,
 * how long the wait is and what opening one takes. QueueUpdate fills the list from the server's
 * push, and updateQueueLife then changes the remaining time of single queues. The class is both
 * the record of one queue and the access point to them all, since the lists and flags live in the
 * run context and not in an instance. Rows of QueueType supply the fixed settings of a queue id.
 */
#include "hud/EventQueueData.h"

#include <algorithm>
#include <cmath>

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/VIPType.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "fatecard/room/MingPaiRoomView.h"
#include "loot/chess/ChessView.h"
#include "hud/EventQueueDataLang.h"
#include "launcher/ServerConfig.h"
#include "platform/core/ByteArray.h"
#include "progress/QiShuView.h"

namespace hud {

namespace {

// Shared by all EventQueueData objects of one run context; the static accessors below hand out
// references into it.
struct State {
  std::vector<EventQueueDataPtr> list;
  std::vector<EventQueueDataPtr> result;
  std::string currentGuidName;
  bool buildFree = false;
  bool scienceFree = false;
};

State& state() { return core::RunContext::current().get<State>(); }

// The bytes of one entry of push 310: five int32 and the status byte.
constexpr std::size_t kEntrySize = 5 * 4 + 1;

// One pushed entry, held apart from the live queues until the whole body has been read.
struct Entry {
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::uint32_t lifeTime = 0;
  int status = 0;
  std::int32_t content = 0;
  std::int32_t param = 0;
};

const character::PlayerController& player() {
  return *core::Controller::getInstance().playerCtrl();
}

// Queues of the kind in list order that pass the filter.
template <class Filter>
std::vector<EventQueueDataPtr> queuesOf(int kind, Filter filter) {
  // Collects into a new vector of shared pointers, so callers hold the live queues but cannot
  // disturb the list.
  std::vector<EventQueueDataPtr> out;
  for (const EventQueueDataPtr& queue : EventQueueData::_list()) {
    if (queue->EventType == kind && filter(*queue)) out.push_back(queue);
  }
  return out;
}

// The row of a queue id, the record's where the queue was pushed.
QueueType::QueuePtr rowOf(int id) {
  const EventQueueDataPtr queue = EventQueueData::getQueue(id);
  return queue && queue->Config ? queue->Config : QueueType::getQueue(id);
}

bool isBusy(const EventQueueData& queue) { return queue.Status() == EventQueueData::EM_QUEUE_BUSY; }

}  // namespace

// Marks a change just when the old status was free or busy, so leaving any other status raises no
// mark. The mark stays until QueueUpdate handles it: one raised by updateQueueLife is acted on at
// the next push for that queue.
void EventQueueData::setStatus(int status) {
  if (status != m_status && (m_status == EM_QUEUE_FREE || m_status == EM_QUEUE_BUSY)) {
    isStatusChanged = true;
  }
  m_status = status;
}

// A busy queue whose remaining time is under its row's limit. With a limit of 60, 59 seconds
// qualify and 60 do not; a limit of 0 switches this off.
bool EventQueueData::almostFree() const {
  return m_status == EM_QUEUE_BUSY && Config && Config->timeupperlimit > 0 &&
         leftSeconds() < Config->timeupperlimit;
}

// Kinds without a place of their own share index 0.
int EventQueueData::sortIndexOf(int kind) {
  switch (kind) {
    case EM_QUEUE_MINGPAI:
      return 1;
    case EM_QUEUE_STRENGTHEN:
      return 2;
    case EM_QUEUE_SCICENCE:
      return 3;
    case EM_QUEUE_COMBAT:
      return 4;
    default:
      return 0;
  }
}

// Works in two passes: it reads all entries first, then applies them, so a body rejected while
// reading leaves the queues untouched. Queues missing from a push are neither removed nor changed.
void EventQueueData::QueueUpdate(platform::ByteArray& body) {
  const std::int32_t count = body.readInt();
  // The count is checked against the bytes there before anything is reserved for it.
  if (count < 0 || static_cast<std::size_t>(count) > body.bytesAvailable() / kEntrySize) {
    // An entry takes 21 bytes, so 50 remaining bytes hold two entries and a count of 3 is refused.
    // Dividing the bytes avoids the overflow that multiplying the count could cause.
    throw platform::EndOfDataError();
  }
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    Entry entry;
    entry.id = body.readInt();
    entry.type = body.readInt();
    entry.lifeTime = body.readUnsignedInt();
    entry.status = body.readByte();
    entry.content = body.readInt();
    entry.param = body.readInt();
    // An entry with id -1 is dropped, but its fields must still be read to reach the next entry.
    if (entry.id != -1) entries.push_back(entry);
  }
  for (const Entry& entry : entries) {
    // Known queues are updated in place, so pointers handed out earlier see the new values.
    EventQueueDataPtr queue = getQueue(entry.id);
    if (!queue) {
      queue = std::make_shared<EventQueueData>();
      queue->EventId = entry.id;
      queue->Config = QueueType::getQueue(entry.id);
      // Sorted by the row's type, not by the type in the push; without a row it is 0.
      queue->sortIndex = sortIndexOf(queue->Config ? queue->Config->type : 0);
      _list().push_back(queue);
    }
    queue->EventType = entry.type;
    queue->LifeTime = entry.lifeTime;
    queue->setStatus(entry.status);
    queue->Content = entry.content;
    queue->Param = entry.param;
    queue->busy_name.clear();
    if (!queue->isStatusChanged) continue;
    if (queue->Status() == EM_QUEUE_FREE && queue->Config) {
      if (queue->Config->targetui == BUILD_WIN) {
        // Raised when a queue of the building window has just become free; the science flag works
        // alike.
        BUILD_FREE() = true;
      } else if (queue->Config->targetui == SCIENCE_WIN) {
        SCIENCE_FREE() = true;
      }
    }
    // Cleared after handling, so the same change is not reported again at the next push.
    queue->isStatusChanged = false;
  }
}

// Filters the list by the player's state, keeps the outcome in _result() and returns a copy. The
// argument has no effect.
std::vector<EventQueueDataPtr> EventQueueData::getQueueEventInfo(bool) {
  const auto& ctrl = player();
  const character::PlayerRoleInfo* role = ctrl.roleInfo();
  // Without a role the count is 0, so the daily answer limit hides nothing.
  const std::int64_t answers = role ? role->answerNumUsed : 0;
  std::vector<EventQueueDataPtr> shown;
  for (const EventQueueDataPtr& queue : _list()) {
    const QueueType::QueuePtr& row = queue->Config;
    if (!row || !row->bshow || row->showLevel > ctrl.level()) continue;
    // A queue opened by VIP also needs the value 1 under "queue" in the row of the player's VIP
    // level.
    if (row->opentype == EM_OPEN_VIP &&
        character::VIPType::getVip(static_cast<int>(ctrl.vipLevel())).number("queue") != 1) {
      continue;
    }
    if (queue->EventType == EM_QUEUE_ANSWER &&
        answers >= character::PlayerData::Answer_Max_One_Day) {
      continue;
    }
    shown.push_back(queue);
  }
  return _result() = shown;
}

// Gives -1 when the queue may be opened, otherwise the condition that failed, which getFailedDesc
// turns into text. With a level condition of 5, a level 4 player gets EM_OPEN_LEVEL and a level 5
// player gets -1.
int EventQueueData::checkOpenCondition(int id) const {
  const QueueType::QueuePtr row = rowOf(id);
  // Without a row the condition is none, which always passes.
  if (!row) return -1;
  const auto& ctrl = player();
  const character::PlayerRoleInfo* role = ctrl.roleInfo();
  bool passes = false;
  switch (row->opentype) {
    case EM_OPEN_DEFAULT:
      passes = true;
      break;
    case EM_OPEN_GOLD:
      passes = ctrl.ingot() >= row->openvalue;
      break;
    case EM_OPEN_VIP:
      passes = ctrl.vipLevel() >= row->openvalue;
      break;
    case EM_OPEN_LEVEL:
      passes = ctrl.level() >= row->openvalue;
      break;
    case EM_OPEN_CAVE:
      // Needs a role whose cave type is set; no role counts as failed.
      passes = role && role->caveType != -1;
      break;
    default:
      break;
  }
  return passes ? -1 : row->opentype;
}

std::string EventQueueData::getFailedDesc(int result) const {
  switch (result) {
    case EM_OPEN_GOLD:
      return EventQueueDataLang::IngotLack();
    case EM_OPEN_VIP:
      return EventQueueDataLang::VIPlevelLack();
    case EM_OPEN_LEVEL:
      return EventQueueDataLang::LevelLack();
    case EM_OPEN_CAVE:
      return EventQueueDataLang::NoCave();
    // Also reached for -1, the result of a condition that passed.
    default:
      return "";
  }
}

std::string EventQueueData::getOpenConditionDes(int id) const {
  const QueueType::QueuePtr row = rowOf(id);
  if (!row) return "";
  // Stays empty for kinds other than science and cave, and the question is then built without a
  // name.
  std::string kind;
  if (row->type == EM_QUEUE_SCICENCE) {
    kind = EventQueueDataLang::Tech();
  } else if (row->type == EM_QUEUE_CAVE) {
    kind = EventQueueDataLang::Building();
  }
  const auto ask = [&kind](int price) {
    return core::Lang::sprintf(EventQueueDataLang::AskOpenQueue(), price, kind);
  };
  switch (row->opentype) {
    case EM_OPEN_GOLD:
      // Here openvalue is the price itself. For VIP and level it is the threshold to reach, so
      // their prices come from the server configuration.
      return ask(row->openvalue);
    case EM_OPEN_VIP:
      return ask(launcher::ServerConfig::OpenVipQueueCost);
    case EM_OPEN_LEVEL:
      return ask(launcher::ServerConfig::OpenLevelQueueCost);
    case EM_OPEN_CAVE:
      return EventQueueDataLang::AskOpenQueue1();
    default:
      return "";
  }
}

std::vector<EventQueueDataPtr>& EventQueueData::_list() { return state().list; }
std::vector<EventQueueDataPtr>& EventQueueData::_result() { return state().result; }
std::string& EventQueueData::current_guid_name() { return state().currentGuidName; }
bool& EventQueueData::BUILD_FREE() { return state().buildFree; }
bool& EventQueueData::SCIENCE_FREE() { return state().scienceFree; }

// Searches the list by id and gives null when the queue has not been pushed.
EventQueueDataPtr EventQueueData::getQueue(int id) {
  for (const EventQueueDataPtr& queue : _list()) {
    if (queue->EventId == id) return queue;
  }
  return nullptr;
}

// Sets the remaining milliseconds of one queue and passes the new wait on to open windows. Time
// and status are written first, because getLeftTime below reads them. An unknown id is ignored.
void EventQueueData::updateQueueLife(int id, std::int64_t ms) {
  const EventQueueDataPtr queue = getQueue(id);
  if (!queue) return;
  // Limits the value to what the unsigned field can hold: -500 becomes 0 instead of wrapping to a
  // huge time.
  queue->LifeTime = static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, UINT32_MAX));
  // A busy queue that runs out is freed here, without waiting for a push.
  if (queue->LifeTime == 0 && isBusy(*queue)) queue->setStatus(EM_QUEUE_FREE);
  // The open research window follows the science queue's cool-down.
  if (queue->EventType == EM_QUEUE_SCICENCE && core::View::hasInstance()) {
    const auto research = core::View::getInstance().qishu();
    if (research->inStage()) research->updateCoolTime(getLeftTime(EM_QUEUE_SCICENCE));
  }
  // The open dice board follows its queue's cool-down.
  if (queue->EventType == EM_QUEUE_CHESS && core::View::hasInstance()) {
    const auto board = core::View::getInstance().chess();
    if (board->inStage()) board->updateCoolTime(getLeftTime(EM_QUEUE_CHESS));
  }
  // The open card-flipping room counts down to its free room's next refresh.
  if (id == MING_PAI_FRESH_QUEUE_ID && core::View::hasInstance()) {
    const auto room = core::View::getInstance().mingpairoom();
    // Whole seconds, rounded down: 90500 ms are passed as 90.
    if (room->inStage()) room->room0FreshTime(static_cast<int>(queue->LifeTime / 1000));
  }
}

// Queues that are almost free count as free, so one can be used shortly before its time is up.
bool EventQueueData::hasFreeQueue(int kind) {
  return !queuesOf(kind, [](const EventQueueData& queue) {
            return queue.Status() == EM_QUEUE_FREE || queue.almostFree();
          }).empty();
}

// Whole seconds until the first queue of the kind is free. The result is 0 when one is free or
// almost free, but also when the kind has no busy queue at all, so 0 alone does not prove that a
// queue exists.
int EventQueueData::getLeftTime(int kind) {
  if (hasFreeQueue(kind)) return 0;
  const std::vector<EventQueueDataPtr> busy = queuesOf(kind, isBusy);
  if (busy.empty()) return 0;
  std::uint32_t seconds = UINT32_MAX;
  // Busy queues with 90500 ms and 30999 ms give 90 and 30, so the result is 30.
  for (const EventQueueDataPtr& queue : busy) seconds = std::min(seconds, queue->LifeTime / 1000);
  // The cast fits: 32-bit milliseconds divided by 1000 stay below 4.3 million.
  return static_cast<int>(seconds);
}

// Null when no queue of the kind is busy. Unlike getLeftTime, this still considers queues that are
// almost free.
EventQueueDataPtr EventQueueData::getMinLeftItemQueue(int kind) {
  EventQueueDataPtr choice;
  for (const EventQueueDataPtr& queue : queuesOf(kind, isBusy)) {
    if (!choice || std::floor(queue->leftSeconds()) < choice->leftSeconds()) choice = queue;
  }
  return choice;
}

void EventQueueData::bindPlayerReplies(core::Data& data) {
  core::bindReader(data, character::Mod_Player::QueueUpdate, &EventQueueData::QueueUpdate);
}

}  // namespace hud

namespace core {

std::shared_ptr<hud::EventQueueData> Data::queue() { return createObject<hud::EventQueueData>(); }

}  // namespace core
