#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/IActivities.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace activity {

class Activities;

// The activity strip on the toolbar in town. Features open and remove their keys; strip keys
// (SHOW_LIST) get a button on the strip, other keys an entry that the activities window lists.
// A button can glow, carry a countdown and show a number; a tap closes the activities window
// and runs the key's action. While the strip is away, additions, countdowns and effect calls
// wait as pending records that the next full refresh replays.
class ActivitiesView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Activities";
  static constexpr const char* EFFECT_ASSET = "ButtonEffect";
  // The keys drawn on the strip itself.
  static constexpr std::array<const char*, 12> SHOW_LIST{
      "FindBack",   "VipGift",     "LoginGift",   "BossWar",     "MengYan",   "DanTiao",
      "DragonKing", "NewHandGift", "DailySalary", "RankingGift", "ChessGift", "Calendar"};
  // The strip's offset on the toolbar; the step between its buttons.
  static constexpr double STRIP_Y = -14;
  static constexpr double SLOT_WIDTH = -67;
  static constexpr double SLOT_HEIGHT = 82;
  // The new-hand countdown's colours.
  static constexpr std::uint32_t NEW_HAND_START_COLOR = 0x00FFFF;
  static constexpr std::uint32_t NEW_HAND_END_COLOR = 0xFF0000;

  ActivitiesView();
  ~ActivitiesView() override;

  // Toggles, or shows, the window of that getter name; a name the table lacks is logged.
  static void openByName(core::View& view, const char* name, bool toggle);

  // Builds the strip once its movies are loaded and hangs it on the toolbar.
  void show() override;
  // Takes the strip off the toolbar; its buttons, entries and records stay.
  void close() override;
  void clear() override {}
  bool inStage() const override;

  void openActivity(const std::string& type, bool update = true);
  void removeActivity(const std::string& type);
  void visibleBtnEffect(const std::string& type, const std::string& sign, bool on);
  // The full refresh of the gift buttons, the counters and the pending records.
  void update();
  // The calendar's glow: on while a chest can be claimed.
  void CalendarvisibleBtnEffect();
  void activityTimer(const std::string& type, const ActivityTimerSettings& settings);
  void setTip(const std::string& type, const std::string& text);
  void reposition();
  // A tap on a key's button.
  void onStartActivity(const std::string& type);
  // Claims the first gift of that pack type; nothing without one.
  void requestGetGift(int kind);

  // Whether a window key glows; the toolbar's activities button glows while one does.
  bool hasEffing() const { return !m_glowingWindowKeys.empty(); }
  // The glow clip's maker; null before the strip is built.
  std::function<platform::DisplayObjectPtr()> buttonEffect() const;
  // Every opened key's entry; null before the strip is built.
  const IActivities::Entries* addActivityData();
  // Runs at each opening and removal of a key: the activities window's refresh.
  std::function<void()> refreshActivitiesWin;

  // --- Read by tests and the activities window
  // Whether the key is opened: it has an entry or a pending addition.
  bool hasActivity(const std::string& type) const;
  // Whether the key is opened and its effect is on: its pending effect call while the strip is
  // away, else one of its effect records.
  bool highlighted(const std::string& type) const;
  // The strip's button of that key, or null when it has none on the strip.
  platform::DisplayObjectPtr button(const std::string& type) const;
  const std::shared_ptr<Activities>& layout() const { return m_layout; }

 private:
  enum class Action { None, Add, Remove, Time, Effect };
  struct Pending {
    std::string key;
    Action action = Action::None;
    ActivityTimerSettings settings;
    std::string sign;
    bool on = false;
  };

  void build();
  void firstBuild();
  void addToLayout(const std::string& type);
  void removeFromLayout(const std::string& type);
  void applyEffect(const std::string& type, const std::string& sign, bool on);
  static Pending pending(const std::string& type, Action action);
  static void record(std::vector<Pending>& queue, Pending pending);
  void replay();
  void onDownTimeEnd(const std::string& type);
  void refreshWindow();

  std::shared_ptr<Activities> m_layout;
  bool m_assetsReady = false;
  bool m_loading = false;
  std::map<std::string, std::string, std::less<>> m_tips;
  std::vector<Pending> m_pendingKeys;
  std::vector<Pending> m_pendingCalls;
  std::vector<std::string> m_glowingWindowKeys;
  core::DataListener m_onGifts;
  core::DataListener m_onAwards;
  core::DataListener m_onReward;
};

}  // namespace activity
