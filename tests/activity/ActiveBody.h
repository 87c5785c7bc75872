#pragma once

#include <utility>
#include <vector>

#include "support/BodyWriter.h"

namespace activity::test {

// The active-value and timed-activity bodies, little-endian as the server writes them.
class ActiveBody : public support::BodyWriter<ActiveBody> {
 public:
  struct Event {
    int id;
    int completed;
    int total;
  };
  struct Timed {
    int id;
    int state;
    int param;
    int openLevel;
  };
  // Reply 303: the values, 31 days of which the first `logins` are login days, the events.
  static ActiveBody activeValue(int today, int month, int logins,
                                const std::vector<Event>& events) {
    ActiveBody body;
    body.i8(today).i16(month);
    for (int day = 0; day < 31; ++day) body.i8(1).i8(day < logins ? 1 : 0);
    body.i8(static_cast<int>(events.size()));
    for (const Event& event : events) body.i32(event.id).i8(event.completed).i8(event.total);
    return body;
  }
  // Push 929.
  static ActiveBody timedList(const std::vector<Timed>& entries) {
    ActiveBody body;
    body.i32(3).i32(1200).i32(static_cast<int>(entries.size()));
    for (const Timed& entry : entries) {
      body.i32(entry.id).i32(entry.state).i32(entry.param).i32(entry.openLevel);
    }
    return body;
  }
};

}  // namespace activity::test
