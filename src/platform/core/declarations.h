#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class ByteArray;
class Event;
class EventDispatcher;
class ListenerScope;
class Loop;
class Timer;
class WallClock;

using ByteArrayPtr = std::shared_ptr<ByteArray>;
using EventPtr = std::shared_ptr<Event>;
using TimerPtr = std::shared_ptr<Timer>;

// Identifies one listener registration; 0 is never a valid id.
using ListenerId = std::uint64_t;
// Identifies one scheduled callback of a Loop; 0 is never a valid id.
using TimeoutId = std::uint32_t;

}  // namespace platform
