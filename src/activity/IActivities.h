#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace shell {
class ITip;
}

namespace activity {

class ActivityDownTimer;

// A countdown's settings, copied in this order: shown, colours, end text, key, seconds.
struct ActivityTimerSettings {
  bool showBtn = false;
  std::uint32_t startTimerColor = 0;
  std::uint32_t endTimerColor = 0;
  std::string endTimerStr;
  std::string sendType;
  std::int64_t timer = 0;
};

// An opened key: its button clip, hover text, countdown and glow.
struct ActivityEntry {
  std::string type;
  platform::MovieClipPtr mc;
  std::string tip;
  bool hasTip = false;
  std::shared_ptr<ActivityDownTimer> downTimer;
  platform::DisplayObjectPtr buttonEffect;
  // Whether the key's first effect record is on, as addActivityData last read it.
  bool hasEff = false;
};

// The activity strip as its controller reaches it.
class IActivities : public core::IContent {
 public:
  using Key = std::string;
  using Entries = std::map<Key, ActivityEntry, std::less<>>;

  // The glow clip's maker.
  virtual void setButtonEffect(std::function<platform::DisplayObjectPtr()> make) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  // Shows or hides the buttons and glows.
  virtual void activityVisible(bool on) = 0;
  virtual void setOnActivityStart(std::function<void(const Key&)> hook) = 0;
  virtual void setOnDownTimeEnd(std::function<void(const Key&)> hook) = 0;
  // Makes the key's entry once, placing strip keys on the strip; false for a key whose
  // symbol the movie lacks.
  virtual bool addActivity(const Key& key, bool onStrip) = 0;
  virtual void removeActivity(const Key& key) = 0;
  // Sets the key's effect record of that sign; the glow follows when the key has a button.
  virtual void visibleBtnEffect(const Key& key, const std::string& sign, bool on) = 0;
  virtual void activityTip(const Key& key, const std::string& text) = 0;
  virtual void activityTimer(const Key& key, const ActivityTimerSettings& settings) = 0;
  virtual void setActivityNum(const Key& key, std::int64_t number) = 0;
  virtual void reposition(double minWidth, double minHeight, double maxWidth, double maxHeight,
                          platform::Point clip) = 0;
  // Every opened key's entry, `hasEff` read afresh.
  virtual const Entries& addActivityData() = 0;
  virtual bool hasEffectRecords(const Key& key) const = 0;
  virtual void clear() = 0;
};

}  // namespace activity
