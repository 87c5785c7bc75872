#pragma once

#include <memory>
#include <string>

namespace hud {

// The tutorial guides of the game configuration (section `Guides`, one `Guide` row per guide
// id) and the two rows built into the client: 0, the free-queue tip, and -1, the full-screen
// tip. Rows are shared for the run, so a change the tip manager makes to one stays.
class GuidesType {
 public:
  // A `Guide` row; numbers are read from the row's texts, an empty or missing one as 0.
  struct Guide {
    int id = 0;
    int type = 0;  // 1: the row announces `functionid`; otherwise an arrow
    int functionid = 0;
    std::string ui;  // the View getter of the target's window; "-1" for none
    std::string control;
    std::string controlParent;  // "-1" for none
    int x = 0;
    int y = 0;
    std::string dir;
    std::string text;
    int tiptype = 0;  // 0 window control, 1 NPC, 2 quest, 3 point of the tip layer, 4 bag item
    int tipid = 0;
    std::string donedquestid;
  };
  using GuidePtr = std::shared_ptr<Guide>;

  static constexpr int UI = 0;
  static constexpr int NPC = 1;
  static constexpr int Task = 2;
  static constexpr int Rect = 3;
  static constexpr int Item = 4;

  // Binds the configuration's first `Guides` section and forgets the rows read before.
  static void init();
  // The row of a guide id, cached for the run; every id without a row shares one empty row.
  static GuidePtr getGuideById(int id);
};

}  // namespace hud
