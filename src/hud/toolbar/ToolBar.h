#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hud/toolbar/IToolbar.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
class Tween;
}
namespace ui {
class ChatField;
class Image;
}  // namespace ui

namespace hud {

class FunctionBar;
class FunctionLinkLabel;
class HeLuoMini;

// The HUD layout over the symbols of the "ToolBar" movie, laid out on the 800 × 480 design
// stage; elements that keep to the right or bottom edge follow it on relayout.
class ToolBar : public platform::Sprite, public IToolbar {
 public:
  static constexpr const char* ASSET = "ToolBar";
  // The experience fill's width when full.
  static constexpr double EXP_BAR_WIDTH = 790;
  // Below this many action points the buy button shows.
  static constexpr long long BUY_POWER_BELOW = 100;

  ToolBar();
  ~ToolBar() override;

  platform::DisplayObjectContainerPtr content() const override;
  void init() override;
  void clear() override {}
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void on(const std::string& event, Callback callback) override;

  void setLevel(int level) override;
  void setIngot(long long ingot) override;
  void setCoins(long long coins) override;
  void power(long long current, long long limit) override;
  void setPowerVisible(bool visible) override;
  void updateExperience(long long exp, long long max) override;
  void setRoleHeadVisible(bool visible) override;
  bool roleHeadVisible() const override;

  void attach(const std::shared_ptr<FunctionBar>& bar,
              const platform::SpritePtr& queueRow) override;
  platform::Point getFunctionPoint(const std::string& name) const override;
  void setFunctionBarVisible(bool visible) override;
  bool functionBarVisible() const override;

  void updateHeLuo(const progress::HeLuoInfo& goal) override;
  void visiableHeLuo(bool wanted) override;

  void reposition(int width, int height, int maxWidth, int maxHeight,
                  platform::Point clip) override;

  void updateQueue(std::vector<EventQueueDataPtr>& queues) override;
  void updateQueueTime() override;
  void setOnShowQueueTargetUI(std::function<void(const std::string&)> callback) override {
    m_onShowQueueTargetUI = std::move(callback);
  }
  void setOnQueueBtnClick(IdCallback callback) override { m_onQueueBtnClick = std::move(callback); }
  void setOnQueueOpenClick(IdCallback callback) override {
    m_onQueueOpenClick = std::move(callback);
  }
  // The labels of the last queue list, in its sorted order.
  const std::vector<std::shared_ptr<FunctionLinkLabel>>& queueLabels() const { return m_labels; }
  void setFunctionLinkVisible(bool visible) override;
  bool functionLinkVisible() const override;

  void setVisibleWorldBtn(bool visible) override;
  void setVisibleActivitiesBtn(bool visible) override;
  void setVisibleQuestTraceBtn(bool visible) override;
  void updateQuestTaceBtnIcon(const std::optional<town::TaskData::TraceInfo>& trace) override;
  void updateDepthQuestTraceBtn() override;
  void renderChannelChatMsg(
      const std::optional<std::vector<std::optional<std::string>>>& lines) override;
  void setOnTextLink(std::function<void(const std::string&)> callback) override {
    m_onTextLink = std::move(callback);
  }
  platform::DisplayObjectPtr chatTextToolBar() const override;
  void setFriendBubble(bool visible) override;
  void setFactionBubble(bool visible) override;

  // The experience bar's hover text.
  const std::string& experienceText() const { return m_expText; }
  const platform::DisplayObjectContainerPtr& roleHead() const { return m_roleHead; }
  const platform::DisplayObjectContainerPtr& expBar() const { return m_expBar; }
  const platform::DisplayObjectContainerPtr& functionBarBtn() const { return m_bigBtn; }
  const platform::DisplayObjectContainerPtr& chatBtn() const { return m_chatBtn; }
  const platform::DisplayObjectContainerPtr& otherBar() const { return m_otherBar; }
  const platform::DisplayObjectContainerPtr& friendBubble() const { return m_friendBubble; }
  const platform::DisplayObjectContainerPtr& factionBubble() const { return m_factionBubble; }
  const std::shared_ptr<FunctionBar>& functionBar() const { return m_functionBar; }
  const std::shared_ptr<HeLuoMini>& heLuo() const { return m_heLuo; }

 private:
  // An element that keeps its design distance from the right or bottom edge.
  struct Anchored {
    platform::DisplayObjectPtr element;
    double x;
    double y;
    bool right;
    bool bottom;
  };

  platform::DisplayObjectContainerPtr symbol(const std::string& name) const;
  // The named text field of a piece, or null.
  static platform::TextField* textOf(const platform::DisplayObjectContainerPtr& piece,
                                     const std::string& name);
  // The named child of a piece, or the error for a missing control.
  platform::DisplayObjectPtr required(const platform::DisplayObjectContainerPtr& piece,
                                      const std::string& name) const;
  void raise(const std::string& event) const;
  void layoutRoleHead();
  void onStageClick(platform::Event& event);
  // The bar drawn into its snapshot, which is shown at the bar's place below the function-bar
  // button.
  platform::BitmapPtr snapshot(platform::BitmapPtr& shot, const platform::DisplayObject& bar,
                               int width, int height);
  // The end of a fold or an unfold: the real bars show as asked and the snapshots go.
  void endFold();
  // The trace picture at that address, scaled and placed once it loads; no address or "-1"
  // removes it, the same address keeps it as it is.
  void traceIcon(const std::string& url, double scale, double x, double y);
  // The kill count of a held side quest's first monster on the trace button's texts.
  void traceMonsters(int questId);

  platform::DisplayObjectContainerPtr m_roleHead;
  platform::DisplayObjectContainerPtr m_expBar;
  platform::DisplayObjectContainerPtr m_chatBtn;
  platform::DisplayObjectContainerPtr m_bigBtn;
  platform::DisplayObjectContainerPtr m_questTraceBtn;
  // The quest trace's picture, the button's second child, and its address.
  std::shared_ptr<ui::Image> m_traceIcon;
  std::string m_traceIconUrl;
  platform::DisplayObjectContainerPtr m_activitiesBtn;
  platform::DisplayObjectContainerPtr m_otherBar;
  platform::DisplayObjectContainerPtr m_friendBubble;
  platform::DisplayObjectContainerPtr m_factionBubble;
  platform::SpritePtr m_queueRow;
  std::shared_ptr<FunctionBar> m_functionBar;
  std::shared_ptr<HeLuoMini> m_heLuo;
  // The last wish of visiableHeLuo.
  bool m_heLuoWanted = false;
  std::shared_ptr<ui::ChatField> m_chatLine;
  std::vector<Anchored> m_anchored;
  std::map<std::string, Callback, std::less<>> m_callbacks;
  std::function<void(const std::string&)> m_onTextLink;
  std::vector<std::shared_ptr<FunctionLinkLabel>> m_labels;
  std::function<void(const std::string&)> m_onShowQueueTargetUI;
  IdCallback m_onQueueBtnClick;
  IdCallback m_onQueueOpenClick;
  shell::ITip* m_tip = nullptr;
  std::string m_expText;
  bool m_functionLinkFlag = true;
  bool m_barShown = true;
  // A fold or unfold is running; the function-bar button takes no taps meanwhile.
  bool m_folding = false;
  platform::BitmapPtr m_otherBarShot;
  platform::BitmapPtr m_barShot;
  std::vector<std::shared_ptr<platform::Tween>> m_foldTweens;
  platform::ListenerScope m_foldListeners;
  platform::ListenerScope m_listeners;
};

}  // namespace hud
