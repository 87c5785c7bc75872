/*
 * Holds a fixed set of six queues and works out their state from the stored status and end time
 * whenever asked, with no timer running. Expiry is not written back: the stored status stays BUSY
 * past the end, and statusOf turns it into FREE for write, isFree and the two speed-up methods.
 * Code that needs the current state therefore has to go through statusOf, not read the status of
 * the queue that find returns.
 */
#include "devserver/QueueBoard.h"

#include <algorithm>

#include "platform/core/ByteArray.h"

namespace devserver {

namespace {

using std::chrono::milliseconds;

// Clamped at 0, so an end in the past gives no negative time. The cast drops fractions, so less
// than 1 ms left already counts as over.
std::int64_t leftMs(const QueueBoard::Queue& queue, QueueBoard::Clock::time_point now) {
  return std::max<std::int64_t>(
      0, std::chrono::duration_cast<milliseconds>(queue.readyAt - now).count());
}

}  // namespace

QueueBoard::QueueBoard(Clock::time_point now)
    : m_queues{
          {.id = 1, .type = 0, .status = BUSY, .readyAt = now + std::chrono::minutes(2)},
          {.id = 2, .type = 1, .status = UNOPENED, .openPrice = 10, .readyAt = now},
          {.id = 3, .type = 4, .status = FREE, .readyAt = now},
          {.id = 11, .type = 6, .status = FREE, .readyAt = now},
          {.id = 12, .type = 7, .status = BUSY, .readyAt = now + std::chrono::minutes(5)},
          {.id = CARD_ROOM_QUEUE, .type = 5, .status = FREE, .readyAt = now},
      } {}

const QueueBoard::Queue* QueueBoard::find(int id) const {
  const auto found =
      std::find_if(m_queues.begin(), m_queues.end(), [id](const Queue& q) { return q.id == id; });
  return found == m_queues.end() ? nullptr : &*found;
}

QueueBoard::Queue* QueueBoard::at(int id) { return const_cast<Queue*>(find(id)); }

int QueueBoard::statusOf(const Queue& queue, Clock::time_point now) const {
  return queue.status == BUSY && leftMs(queue, now) == 0 ? FREE : queue.status;
}

void QueueBoard::write(platform::ByteArray& body, Clock::time_point now) const {
  body.writeInt(static_cast<std::int32_t>(m_queues.size()));
  for (const Queue& queue : m_queues) {
    const int status = statusOf(queue, now);
    body.writeInt(queue.id);
    body.writeInt(queue.type);
    body.writeUnsignedInt(status == BUSY ? static_cast<std::uint32_t>(leftMs(queue, now)) : 0);
    body.writeByte(status);
    body.writeInt(0);
    body.writeInt(0);
  }
}

std::optional<int> QueueBoard::acceleratePrice(int id, Clock::time_point now) const {
  const Queue* queue = find(id);
  if (!queue || statusOf(*queue, now) != BUSY) return std::nullopt;
  const std::int64_t ms = leftMs(*queue, now);
  // Rounds up to whole minutes: 61000 ms gives 1 + 1 = 2, and 120000 ms gives exactly 2. The BUSY
  // check above means ms is at least 1, so the price is too.
  return static_cast<int>(ms / 60000 + (ms % 60000 != 0 ? 1 : 0));
}

bool QueueBoard::accelerate(int id, Clock::time_point now) {
  Queue* queue = at(id);
  if (!queue || statusOf(*queue, now) != BUSY) return false;
  queue->status = FREE;
  return true;
}

bool QueueBoard::open(int id) {
  Queue* queue = at(id);
  // The stored status is enough here, since time only changes how a BUSY queue reads.
  if (!queue || queue->status != UNOPENED) return false;
  queue->status = FREE;
  return true;
}

bool QueueBoard::isFree(int id, Clock::time_point now) const {
  const Queue* queue = find(id);
  return queue != nullptr && statusOf(*queue, now) == FREE;
}

void QueueBoard::startCooling(int id, Clock::duration duration, Clock::time_point now) {
  Queue* queue = at(id);
  if (!queue) return;
  queue->status = BUSY;
  // The end is set anew from now; time left from an earlier cooling is not added.
  queue->readyAt = now + duration;
}

}  // namespace devserver
