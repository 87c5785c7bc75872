#pragma once

#include <string>
#include <vector>

#include "battle/view/FeatureWarView.h"

namespace battle {

// The pet duel's battles: one fight after another from the duel's report list while
// `continuous` is set, each window closing itself with the fight's outcome. A follow-up fight
// loads only what the fights before it did not, under a black mask; the icon, the backdrop and
// the library of the first fight serve the whole sequence, which frees everything at its end.
class DanTiaoWarView : public FeatureWarView {
 public:
  // Shown while a follow-up fight loads.
  static constexpr const char* LOAD_FOLLOW_UP = "加载资源";

  DanTiaoWarView();
  ~DanTiaoWarView() override;

  int warIndex = 0;         // position in the report list of the fight shown
  bool continuous = false;  // after a fight, play the next report of the list
  bool inWar = false;       // a sequence of fights plays
  int warRound = 0;         // the duel round, for the duel view

  // Stops the watchdog and plays `warData`, the duel's report, rather than the mission's.
  void loadResources() override;
  void onCloseHandler(bool win) override;
  // Takes the view and the mask down and switches the keyboard shortcuts on; the window, the
  // background and the loading panel are left to onCloseHandler and clear.
  void closeWar() override;

 private:
  // Loads what the fight at warIndex needs beyond what is loaded, then renders it.
  void loadFollowUp();
  // The sequence is over: nothing more plays and everything loaded is freed.
  void endSequence(bool win);

  std::vector<std::string> m_newSigns;
  int m_listId = 0;
};

}  // namespace battle
