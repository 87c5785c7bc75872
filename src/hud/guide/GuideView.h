#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace hud {

class IGuide;

// The tutorial's tip manager: for each pending tip of the guide data it makes an arrow bubble
// and places it at the tip's target (a window control, an NPC's head in town, a point of the
// tip layer or a bag slot). A tip whose target is missing is parked by kind and tried again
// when its window opens or redraws, when the town is entered, when the quest list arrives or
// when the bag refreshes; after MAX_TRIES misses it gives up. A tap on the target removes the
// arrow and reports the tip done. Arrows show only while the town is on the stage. Nothing
// opens it as a window.
class GuideView : public core::SubView {
 public:
  // The misses after which a parked tip gives up.
  static constexpr int MAX_TRIES = 30;
  // The hover text of every arrow.
  static constexpr const char* HOVER_TEXT = "请点击箭头指示的地方";
  // What showTip answers for a tip that needs nothing more.
  static constexpr int DONE = -1;
  // The tip whose removal has the equipment window play its upgrade effect on every slot.
  static constexpr int EQUIP_UPGRADE_TIP = 100;

  ~GuideView() override;

  void show() override {}
  void close() override {}
  void clear() override {}

  // Works through the pending tips, latest first, once the bubbles' movie is there.
  void triggerTip();
  // Shows every arrow while the town is on the stage, hides them otherwise.
  void checkTipVisible();
  // Places the tip of that guide id: DONE when placed or given up, else the kind whose
  // target is missing.
  int showTip(int id);
  // Retries the parked window tips whose window is that view.
  void showDelayTip(const core::SubView& view);
  // Retries the parked tips of the town (NPCs, quests, points).
  void showDelayTipWithOutView();
  // Retries the parked bag tips.
  void showDelayTipWithItem();
  // Removes the tip of that guide id, reporting it done when its arrow was placed; false
  // when it had no arrow.
  bool delTip(int id);
  // Removes the NPC arrows of that NPC.
  void closeNpcTip(int npcId);
  // Removes the bag arrows of items of that table id.
  void closeItemTip(int itemTableId);
  // Removes the first window tip whose row names that window and control.
  void closeUiTipWithName(const core::SubView& view, const std::string& control);
  // Runs the callback once the "Guide" movie is loaded; a later call replaces a waiting one.
  void load(std::function<void()> callback);

  // The arrow of that kind and guide id, or null.
  std::shared_ptr<IGuide> arrow(int kind, int id) const;
  // The parked guide ids of the list that holds that kind, in parking order.
  const std::vector<int>& parked(int kind) const;

 private:
  struct Target {
    platform::DisplayObjectContainerPtr container;
    double x = 0;
    double y = 0;
  };

  // The arrow of that kind and id made anew, replacing an older one without a report.
  std::shared_ptr<IGuide> GetTip(int kind, int id);
  // Parks the id in the list of its kind, once.
  void pushDelayTip(int kind, int id);
  void delDelayTipfromlist(int id);
  // Counts a miss of a parked tip; the tip gives up at MAX_TRIES.
  void missed(int id);
  // Removes every arrow of that kind whose logic id is that one.
  void closeByLogicId(int kind, int logicId);
  // The parked list of a kind: 0 the windows, 1 the bag, 2 the town.
  static std::size_t listOf(int kind);
  void retry(std::vector<int>& list, const std::function<bool(int)>& wanted);
  // Takes the arrow out of its container (reporting a placed one with an id above 0 when
  // `report`) and clears it; the table entry stays.
  void removeArrow(const std::shared_ptr<IGuide>& arrow, bool report);
  void eraseArrow(int kind, int id, bool report);

  int showWindowTip(int id, const std::shared_ptr<IGuide>& arrow);
  int showNpcTip(int id, const std::shared_ptr<IGuide>& arrow);
  int showItemTip(int id, const std::shared_ptr<IGuide>& arrow);
  // A target control: a button holds the arrow in its state pictures; any other container
  // holds it at the edge its direction names. DONE when placed, else `missing`.
  int pointAt(int id, const std::shared_ptr<IGuide>& arrow,
              const platform::DisplayObjectPtr& target, int missing);
  void pointAtButton(int id, const std::shared_ptr<IGuide>& arrow,
                     const std::shared_ptr<platform::SimpleButton>& button);
  void place(const std::shared_ptr<IGuide>& arrow, int id, const Target& target);

  std::array<std::map<int, std::shared_ptr<IGuide>>, 5> m_arrows;
  std::array<std::vector<int>, 3> m_parked;
  std::map<int, int> m_misses;
  // The handlers put on each guide id's target and button.
  std::map<int, platform::ListenerScope> m_handlers;
  std::function<void()> m_loaded;
};

}  // namespace hud
