#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/IActivities.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"

namespace activity {

// The activity strip's display: one button clip per opened key, made from the symbol of that
// name in the "Activities" movie; strip keys are placed on the strip (slot 0 at its origin,
// the next ones leftwards, further rows below), window keys are kept for the activities
// window. Effect records per key last for the run, also past a key's removal.
class Activities : public IActivities {
 public:
  static constexpr const char* ASSET = "Activities";
  static constexpr double SLOT_WIDTH = -67;
  static constexpr double SLOT_HEIGHT = 82;

  explicit Activities(platform::Loop& loop);
  ~Activities() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setButtonEffect(std::function<platform::DisplayObjectPtr()> make) override {
    m_makeEffect = std::move(make);
  }
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void activityVisible(bool on) override;
  void setOnActivityStart(std::function<void(const Key&)> hook) override {
    m_onStart = std::move(hook);
  }
  void setOnDownTimeEnd(std::function<void(const Key&)> hook) override {
    m_onDownTimeEnd = std::move(hook);
  }
  bool addActivity(const Key& key, bool onStrip) override;
  void removeActivity(const Key& key) override;
  void visibleBtnEffect(const Key& key, const std::string& sign, bool on) override;
  void activityTip(const Key& key, const std::string& text) override;
  void activityTimer(const Key& key, const ActivityTimerSettings& settings) override;
  void setActivityNum(const Key& key, std::int64_t number) override;
  void reposition(double minWidth, double minHeight, double maxWidth, double maxHeight,
                  platform::Point clip) override;
  const Entries& addActivityData() override;
  bool hasEffectRecords(const Key& key) const override;
  void clear() override;

  // --- Read by the controller and tests
  const ActivityEntry* entry(const Key& key) const;
  bool effectOn(const Key& key) const;
  // The opened keys in opening order.
  const std::vector<Key>& keys() const { return m_keys; }

 private:
  void placeButtons();
  void showEffect(ActivityEntry& entry);

  platform::Loop& m_loop;
  platform::SpritePtr m_strip;
  std::vector<Key> m_keys;
  Entries m_entries;
  std::map<Key, bool, std::less<>> m_onStrip;
  std::map<Key, platform::ListenerScope, std::less<>> m_hooks;
  std::map<Key, std::vector<std::pair<std::string, bool>>, std::less<>> m_effects;
  double m_width = 0;
  bool m_placed = false;
  bool m_visible = false;
  shell::ITip* m_tip = nullptr;
  std::function<platform::DisplayObjectPtr()> m_makeEffect;
  std::function<void(const Key&)> m_onStart;
  std::function<void(const Key&)> m_onDownTimeEnd;
};

}  // namespace activity
