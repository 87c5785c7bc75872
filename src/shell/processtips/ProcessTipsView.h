#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "shell/processtips/ProcessTipsRecord.h"

namespace shell {

class IProcessTips;

// The progress prompts raised by level, reputation and action-point changes: one window on
// the pop-up layer, seen only in town, showing one open prompt at a time; prompts raised
// during battles, instances and a few activity windows wait for the next window to close.
class ProcessTipsView : public core::SubView {
 public:
  static constexpr const char* ASSET = "ProcessTips";
  // Prompts come from this level on.
  static constexpr int MIN_LEVEL = 20;
  static constexpr std::int64_t NEXT_TIP_DELAY_MS = 1000;
  static inline const std::vector<int> NewGiftLevel = {10, 20, 30, 40};
  static inline const std::vector<int> petRecuitNpcList = {4, 101, 204, 304, 404, 504, 605};

  ProcessTipsView();
  ~ProcessTipsView() override;

  // Subscribes to the own player's change events; a repeated call changes nothing.
  void initListener();
  // Offers a prompt of the kind: the record given, else a new one from the table.
  void open(int kind, ProcessTipsRecordPtr record = nullptr);
  void checkSkill();
  // The window is visible exactly while the town is shown.
  void checkVisible();
  // false centres the window; true asks the HUD to lay the screen out again.
  void reposition(bool all = true);
  void show() override {}
  void close() override {}
  void clear() override {}

  const std::shared_ptr<IProcessTips>& layoutObject() const { return _tip; }
  // The open prompts by kind: the one shown and those waiting.
  const std::map<int, ProcessTipsRecordPtr>& openTips() const { return _cacheList; }
  const std::vector<std::pair<int, ProcessTipsRecordPtr>>& heldBack() const {
    return delayShowList;
  }

 private:
  void onReputationChange();
  void onLevelChange();
  void onActionPointChange();
  void checkPet(std::int64_t oldReputation, std::int64_t oldLevel, std::int64_t reputation,
                std::int64_t level);
  std::int64_t oldValue(int attr) const;
  // One of the views during which prompts wait is shown.
  bool holdsBack() const;
  // The view under that registry key exists and is shown.
  bool shown(const std::string& key) const;
  void release();

  void fetchIcon(const ProcessTipsRecordPtr& record);
  void onAssetLoaded();
  void onIconLoaded(const ProcessTipsRecordPtr& record, platform::DisplayObjectPtr icon);
  void onIconFailed(const ProcessTipsRecordPtr& record, const std::string& path);
  ProcessTipsRecordPtr best() const;
  void showTip(const ProcessTipsRecordPtr& record);
  void next();
  void cancelNext();
  void onClose(int kind);
  void onAction(const ProcessTipsRecordPtr& record);
  // The kind's action, run after its window has closed.
  void runAction(int kind);
  void startPractice();
  void walkToPetRecruiter();
  void openResearch();
  void openBag();
  // Opens the formation window at its skill tab (game/ProcessTipsViewFeatures.cpp).
  void openSkillTab();

  // --- What the prompts ask of the features (game/ProcessTipsViewFeatures.cpp)
  // Pets the recruiters offer at that reputation and level.
  int canRecruit(std::int64_t reputation, std::int64_t level) const;
  bool townShown() const;
  void practiceFromToolbar();
  // Walks to the first NPC of the player's town whose id is listed.
  void walkToFirstNpc(const std::vector<int>& ids);
  void repositionToolbar();

  platform::Loop& loop() const;

  std::string _tipsUrl;
  std::shared_ptr<IProcessTips> _tip;
  std::map<int, ProcessTipsRecordPtr> _cacheList;
  ProcessTipsRecordPtr _tipData;
  std::vector<std::pair<int, ProcessTipsRecordPtr>> delayShowList;
  platform::ListenerScope m_playerListeners;
  platform::ListenerScope m_nextTip;  // the delay before the next prompt
  bool m_assetLoading = false;
};

}  // namespace shell
