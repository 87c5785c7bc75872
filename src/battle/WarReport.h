#pragma once

#include <string>
#include <vector>

#include "battle/ResultPanelCallbacks.h"
#include "battle/WarData.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class ITip;
}

namespace battle {

// The win panel: the class "WarReport" of the battle library, with the experience and coin
// lines and up to three award items, or the bag-full tip. Replay and copy are offered in hero
// missions only; quit has no action of its own (the window's click on its layer ends the
// battle).
class WarReport : public core::BaseSpritePane, public ResultPanelCallbacks {
 public:
  static constexpr const char* SYMBOL = "WarReport";
  static constexpr std::size_t SLOTS = 3;
  // The gap between shown lines.
  static constexpr double LINE_GAP = 2;

  // `tip` is the window's hover-tip service (null gives no tips); `goodsIconUrl` the item icon
  // folder. A library without the class throws its lookup's error.
  WarReport(shell::ITip* tip, std::string goodsIconUrl);
  ~WarReport() override;

  platform::SpritePtr content() const { return _spriteInstance; }

  void setPackNotEnough(bool full);

  std::vector<int> awardExperiences;
  std::vector<WarValues::AwardItem> awardItems;
  std::vector<int> awardMoneys;

  // Fills the lines and the item slots from the award lists.
  void init();
  // Removes the listeners and the tips and lets everything go; a second call does nothing.
  void clear();

 private:
  void showLine(const platform::DisplayObjectPtr& line, int value);

  shell::ITip* m_tip;  // the window's, lives for the run
  std::string m_goodsIconUrl;
  bool m_packFull = false;
  platform::DisplayObjectPtr _playerExp;
  platform::DisplayObjectPtr _petExp;
  platform::DisplayObjectPtr _money;
  platform::DisplayObjectPtr _AwardItem;
  platform::DisplayObjectPtr _rewardLabel;
  platform::DisplayObjectPtr _noItemTip;
  platform::DisplayObjectPtr _PackFullTip;
  platform::DisplayObjectPtr _Quit;
  platform::DisplayObjectPtr _Replay;
  platform::DisplayObjectPtr _Copy;
  platform::DisplayObjectPtr _SendChat;
  std::vector<platform::DisplayObjectContainerPtr> m_slots;
  std::vector<platform::DisplayObjectPtr> m_tipped;  // the filled slots that carry a tip
  platform::ListenerScope m_listeners;
};

}  // namespace battle
