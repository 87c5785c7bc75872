#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "hud/EventQueueData.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "town/TaskData.h"

namespace progress {
struct HeLuoInfo;
}
namespace shell {
class ITip;
}

namespace hud {

class FunctionBar;

// The HUD layout: the role head, the experience bar, the function bar behind its button, the
// other bar, the phone buttons, the queue row and the chat line. Clicks reach the view through
// the callbacks set with on(event, ...): the event is the control's name without its "_"
// ("Head", "BuyPower", "SystemBtn", "WorldBtn", "Mail", "ChatBtn", "QuestTraceBtn", "ActivitiesBtn",
// and the function bar's names such as "Body" or "Pack"); a tap on the goal-chain panel's
// goal raises "HeLuo".
class IToolbar : public core::IContent {
 public:
  using Callback = std::function<void()>;

  virtual void init() = 0;
  virtual void clear() = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void on(const std::string& event, Callback callback) = 0;

  // --- Role head and experience
  virtual void setLevel(int level) = 0;
  virtual void setIngot(long long ingot) = 0;
  virtual void setCoins(long long coins) = 0;
  // The buy button shows below 100 action points.
  virtual void power(long long current, long long limit) = 0;
  virtual void setPowerVisible(bool visible) = 0;
  virtual void updateExperience(long long exp, long long max) = 0;
  virtual void setRoleHeadVisible(bool visible) = 0;
  virtual bool roleHeadVisible() const = 0;

  // --- Function bar and queue row, which the view owns: the layout places and anchors them
  // and raises the bar buttons' clicks.
  virtual void attach(const std::shared_ptr<FunctionBar>& bar,
                      const platform::SpritePtr& queueRow) = 0;
  virtual platform::Point getFunctionPoint(const std::string& name) const = 0;
  virtual void setFunctionBarVisible(bool visible) = 0;
  virtual bool functionBarVisible() const = 0;

  // --- Goal-chain panel
  virtual void updateHeLuo(const progress::HeLuoInfo& goal) = 0;
  // Keeps the wish; the panel shows while it is wanted and the function bar was last asked to
  // fold.
  virtual void visiableHeLuo(bool wanted) = 0;

  // --- Layout: design width and height, the largest stage and the stage clip
  virtual void reposition(int width, int height, int maxWidth, int maxHeight,
                          platform::Point clip) = 0;

  // --- Queue row
  using IdCallback = std::function<void(int)>;
  // Rebuilds the row from the queues, sorted in place by their sort index: one label per
  // queue, named "queue" + its place; only free queues other than the dice board's show.
  virtual void updateQueue(std::vector<EventQueueDataPtr>& queues) = 0;
  // The one-second tick of every label, shown or not.
  virtual void updateQueueTime() = 0;
  // A free queue's label followed to its window: the window's getter name.
  virtual void setOnShowQueueTargetUI(std::function<void(const std::string&)> callback) = 0;
  // A busy queue's label asks for a speed-up, an unopened one to open: the queue id.
  virtual void setOnQueueBtnClick(IdCallback callback) = 0;
  virtual void setOnQueueOpenClick(IdCallback callback) = 0;
  virtual void setFunctionLinkVisible(bool visible) = 0;
  virtual bool functionLinkVisible() const = 0;

  // --- Phone buttons and the chat line
  virtual void setVisibleWorldBtn(bool visible) = 0;
  virtual void setVisibleActivitiesBtn(bool visible) = 0;
  virtual void setVisibleQuestTraceBtn(bool visible) = 0;
  // Shows the quest to follow on the quest trace button; none makes it transparent and deaf.
  virtual void updateQuestTaceBtnIcon(const std::optional<town::TaskData::TraceInfo>& trace) = 0;
  virtual void updateDepthQuestTraceBtn() = 0;
  // The latest chat lines (HTML); none leaves the text and only re-places the line.
  virtual void renderChannelChatMsg(
      const std::optional<std::vector<std::optional<std::string>>>& lines) = 0;
  // Raised with the link text of player, item, pet and report links of the chat line.
  virtual void setOnTextLink(std::function<void(const std::string&)> callback) = 0;
  virtual platform::DisplayObjectPtr chatTextToolBar() const = 0;
  // The unread-message bubble over the function bar's friend button; it shows only while
  // that button is on the bar.
  virtual void setFriendBubble(bool visible) = 0;
  // The applicant bubble over the family button.
  virtual void setFactionBubble(bool visible) = 0;
};

}  // namespace hud
