/*
 * Declares a tabbed window that its owner drives through IActivitiesWin: data goes in by the
 * render calls, and closing and joining come back through two callbacks. The render calls and
 * showWitchType work on parts made in configBaseUI, so they have to follow it.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "activity/IActivitiesWin.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
// A forward declaration is enough for the shared pointers below; code that uses the grid or the
// bar needs the full header.
class PageGrid;
}
namespace ui {
class ScrollBar;
}

namespace activity {

class ActivitiesItem;
class ActTimeItem;

// The activities window, the symbol "Win" of the "ActivitiesWin" movie: three tabs (daily,
// family, timed), the daily list paged three rows at a time where `_item0` stood, the family
// panel's layer beside it, and the timed rows scrolled inside `_scrollerbarArea` under the
// heading `_actTimeHead`.
class ActivitiesWin : public core::TitleWindow, public IActivitiesWin {
 public:
  static constexpr const char* ASSET = "ActivitiesWin";
  // The values serve both as indexes into TAB_NAMES and as the number in the tab clip's name, so
  // all three must change together.
  enum Tab { ACT_TYPE_DAILY = 0, ACT_TYPE_FAMILY = 1, ACT_TYPE_TIME = 2 };
  static constexpr std::array<const char*, 3> TAB_NAMES{"日常活动", "家族活动", "定时活动"};
  static constexpr int DAILY_ROWS = 3;
  static constexpr int DAILY_GAP = 2;
  // Added to the placeholder row's x, so the family layer starts 15 to the left of the daily list.
  static constexpr double FAMILY_OFFSET_X = -15;
  static constexpr double TIME_ROW_GAP = 5;

  ActivitiesWin();
  ~ActivitiesWin() override;

  // --- IActivitiesWin
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setOnJoinTimeAct(JoinCallback callback) override { m_onJoin = std::move(callback); }
  void visibleTimeAct(bool on) override;
  void showWitchType(int tab) override;
  void renderDailyAct(const std::vector<DailyActivity>& rows) override;
  void renderFamilyAct(const platform::DisplayObjectPtr& panel) override;
  void renderTimeAct(const std::vector<TimeActivity>& list) override;
  void clear() override;

  // --- Read by tests
  int selectedTab() const { return m_tab; }
  platform::DisplayObjectContainerPtr tab(int index) const;
  const std::shared_ptr<shell::PageGrid>& dailyList() const { return m_daily; }
  const platform::SpritePtr& familyLayer() const { return m_familyLayer; }
  const platform::SpritePtr& timeLayer() const { return m_timeLayer; }
  const std::vector<std::shared_ptr<ActTimeItem>>& timeRows() const { return m_timeRows; }
  const std::shared_ptr<ui::ScrollBar>& timeScroll() const { return m_scroll; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void bindTabs();

  // Must hold a valid tab from the start, because showWitchType puts out this tab's light before
  // it stores the new one.
  int m_tab = ACT_TYPE_DAILY;
  std::shared_ptr<shell::PageGrid> m_daily;
  // The rows the grid has made, held here only so that clear can call each of them.
  std::vector<std::shared_ptr<ActivitiesItem>> m_dailyRows;
  platform::SpritePtr m_familyLayer;
  platform::SpritePtr m_timeLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  platform::DisplayObjectPtr m_timeHead;
  // Rows on display, in list order; a row is either here or in the pool, never in both.
  std::vector<std::shared_ptr<ActTimeItem>> m_timeRows;
  std::vector<std::shared_ptr<ActTimeItem>> m_timePool;
  // Mutable because the const getter content() fills it at its first call.
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  // May be empty, in which case a join tap does nothing.
  JoinCallback m_onJoin;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
