#pragma once

#include <memory>
#include <string>

namespace hud {

// The timed queues of the game configuration (section `Queues`, one `Queue` row per queue id),
// each row read on its first lookup and kept for the run.
class QueueType {
 public:
  // A `Queue` row. Numbers are read from the row's texts, an empty or missing one as 0.
  struct Queue {
    int id = 0;
    int type = 0;
    int opentype = 0;
    int openvalue = 0;
    bool bshow = false;  // "0" or missing: never shown on the HUD
    int showLevel = 0;
    std::string targetui;
    std::string freeLinkName;
    std::string busyLinkName;
    std::string unopenLinkName;
    std::string freecolor;
    std::string busycolor;
    std::string unopencolor;
    double timeupperlimit = 0;  // seconds; above 0 a busy queue closer to free than this is usable
    std::string bend;
  };
  using QueuePtr = std::shared_ptr<const Queue>;

  // Binds the configuration's first `Queues` section and forgets the rows read before.
  static void init();
  // The row of a queue id; null when the section has none.
  static QueuePtr getQueue(int id);
};

}  // namespace hud
