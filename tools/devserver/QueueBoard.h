#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/declarations.h"

namespace devserver {

// The timed queues of one session, as the rows of the stand-in `Queues` section describe them:
// a building queue busy for two minutes, a research queue that opens for ingots, a free forge
// queue, a free quiz queue, a dice-board queue busy for five minutes and the card room's free refresh
// queue. Busy queues count down by
// the steady clock and read free once their time is over.
class QueueBoard {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int UNOPENED = 0;
  static constexpr int FREE = 1;
  static constexpr int BUSY = 2;
  // The queue that research upgrades keep busy.
  static constexpr int RESEARCH_QUEUE = 2;
  // The queue a new deal of the free card room keeps busy.
  static constexpr int CARD_ROOM_QUEUE = 10;

  struct Queue {
    int id = 0;
    int type = 0;
    int status = UNOPENED;
    int openPrice = 0;          // ingots to open an unopened queue
    Clock::time_point readyAt;  // a busy queue's end
  };

  explicit QueueBoard(Clock::time_point now = Clock::now());

  // Push 310: every queue with its time left in milliseconds.
  void write(platform::ByteArray& body, Clock::time_point now = Clock::now()) const;
  // The queue of an id; null for an unknown one.
  const Queue* find(int id) const;
  // A busy queue's speed-up price: one ingot per started minute left; none unless busy.
  std::optional<int> acceleratePrice(int id, Clock::time_point now = Clock::now()) const;
  // Frees a busy queue, opens an unopened one; false when the queue is not in that state.
  bool accelerate(int id, Clock::time_point now = Clock::now());
  bool open(int id);
  // Whether the queue is free now; false for an unknown or busy one.
  bool isFree(int id, Clock::time_point now = Clock::now()) const;
  // Makes a known queue busy for that long.
  void startCooling(int id, Clock::duration duration, Clock::time_point now = Clock::now());

 private:
  Queue* at(int id);
  int statusOf(const Queue& queue, Clock::time_point now) const;

  std::vector<Queue> m_queues;
};

}  // namespace devserver
