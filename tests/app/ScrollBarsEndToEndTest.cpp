#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "SeededFamily.h"
#include "activity/ActivitiesWin.h"
#include "activity/ActivitiesWinView.h"
#include "activity/LoginGiftView.h"
#include "chat/ChatView.h"
#include "chat/ChatWinView.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "family/Family.h"
#include "family/FamilyEventView.h"
#include "family/FamilyEvents.h"
#include "family/FamilyPersonView.h"
#include "family/FamilyRecruit.h"
#include "family/FamilyRecruitView.h"
#include "family/FamilySearch.h"
#include "family/FamilySearchView.h"
#include "family/FamilyViewInfo.h"
#include "family/FamilyViewInfoView.h"
#include "family/MyFamily.h"
#include "family/MyFamilyView.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Stage.h"
#include "progress/guide/MiJiView.h"
#include "support/Tap.h"
#include "ui/ScrollBar.h"

namespace {

using apptest::pumpUntil;

// Every scroll bar on the stage whose content is longer than its view: the bars of the open
// window.
void collectScrolling(const platform::DisplayObjectPtr& object,
                      std::vector<std::shared_ptr<ui::ScrollBar>>& bars) {
  if (!object->visible()) return;
  if (auto bar = std::dynamic_pointer_cast<ui::ScrollBar>(object)) {
    if (bar->maskShape() && bar->target()) bars.push_back(bar);
    return;
  }
  if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
    for (const auto& child : container->children()) collectScrolling(child, bars);
  }
}

std::vector<std::shared_ptr<ui::ScrollBar>> scrollingBars(platform::Stage& stage) {
  std::vector<std::shared_ptr<ui::ScrollBar>> bars;
  for (const auto& child : stage.children()) collectScrolling(child, bars);
  return bars;
}

platform::Point centreOf(platform::Stage& stage, const platform::DisplayObject& object) {
  const auto b = object.getBounds(&stage);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

// One way a player scrolls, sent through the stage's input router where the pointer would be.
// `act` asks for a handle move of that sign (negative: the content towards its end): ▲ or a
// notch up, ▼ or a notch down, which move the handle by the bar's speed (`bySpeed`); a drag by
// that many pixels, which the handle follows one to one.
struct Gesture {
  const char* name;
  std::function<void(platform::Stage&, ui::ScrollBar&, double handlePixels)> act;
  bool bySpeed;
};

// A point on the content inside its visible area, near its left edge, where a row's name
// stands rather than its buttons.
platform::Point onContent(platform::Stage& stage, const ui::ScrollBar& bar) {
  const auto b = bar.maskShape()->getBounds(&stage);
  return {b.x + 8, b.y + b.height / 2};
}

void drag(platform::Stage& stage, platform::Point from, double dy) {
  stage.input().pointerMove(from.x, from.y);
  stage.input().pointerDown(from.x, from.y);
  stage.input().pointerMove(from.x, from.y + dy / 2);
  stage.input().pointerMove(from.x, from.y + dy);
  stage.input().pointerUp(from.x, from.y + dy);
}

void wheel(platform::Stage& stage, const ui::ScrollBar& bar, int delta) {
  const platform::Point p = onContent(stage, bar);
  stage.input().pointerMove(p.x, p.y);
  stage.input().wheel(delta);
}

const std::vector<Gesture>& gestures() {
  static const std::vector<Gesture> all{
      {"the arrows",
       [](platform::Stage& stage, ui::ScrollBar& bar, double dh) {
         support::pointAndTap(stage, *bar.getChildByName(dh < 0 ? "_UpBtn" : "_DownBtn"));
       },
       true},
      {"the wheel",
       [](platform::Stage& stage, ui::ScrollBar& bar, double dh) {
         wheel(stage, bar, dh < 0 ? 1 : -1);
       },
       true},
      {"a drag of the content",
       [](platform::Stage& stage, ui::ScrollBar& bar, double dh) {
         drag(stage, onContent(stage, bar), dh);
       },
       false},
      {"a drag of the handle",
       [](platform::Stage& stage, ui::ScrollBar& bar, double dh) {
         drag(stage, centreOf(stage, *bar.getChildByName("_ScrollBtn")), dh);
       },
       false},
  };
  return all;
}

// Each gesture once towards the end of the content and once back, from the end where the bar
// stands: the handle moves as asked (within its travel), the content by the handle's move over
// the rate, and the visible thumb mirrors the handle.
void scrollEachWay(platform::Stage& stage, ui::ScrollBar& bar) {
  const auto content = bar.target();
  constexpr double kDragPixels = 12;
  for (const Gesture& g : gestures()) {
    SCOPED_TRACE(g.name);
    const double pixels = g.bySpeed ? bar.speed() : kDragPixels;
    // From the top (handle at the end of its travel) first towards the end, from the end back.
    const double first = bar.handleY() > 0 ? -pixels : pixels;
    for (const double dh : {first, -first}) {
      const double h0 = bar.handleY();
      const double y0 = content->y();
      g.act(stage, bar, dh);
      const double h1 = std::clamp(h0 + dh, 0.0, bar.travel());
      EXPECT_NEAR(bar.handleY(), h1, 0.5) << (dh < 0 ? "towards the end" : "towards the top");
      EXPECT_NEAR(content->y(), y0 + (bar.handleY() - h0) / bar.rate(), 1e-6);
      EXPECT_NEAR(bar.getChildByName("_ScrollIcon")->y(), bar.travel() - bar.handleY(), 1e-6)
          << "the thumb mirrors the handle";
      EXPECT_FALSE(bar.dragging());
    }
  }
}

// One window of the table: how it is opened and closed; for some, how a player has its list
// drawn again while it is open.
struct Window {
  const char* name;
  std::function<void(platform::Loop&, platform::Stage&)> open;
  std::function<void()> close;
  std::function<void(platform::Loop&, platform::Stage&)> refill = {};
};

// Where a bar first shows its content: the mask's top and the content's y.
struct Rest {
  double maskY;
  double contentY;
};

Rest restOf(const ui::ScrollBar& bar) { return {bar.maskShape()->y(), bar.target()->y()}; }

// A level-40 account against the development server as a child process, the client in this
// process, headless, on the manual clock: every list window in turn, opened, and each scroll bar
// whose content is longer than its view scrolled by the arrows, the wheel, a drag of the content
// and a drag of the handle, all sent through the stage's input router at the points where a
// player's pointer would be. A window that a player can have draw its list anew shows it, after
// a scroll, from its start in the same visible area.
TEST(ScrollBarsEndToEndTest, EveryListWindowScrollsByTheArrowsTheWheelAndBothDrags) {
  apptest::DevServerRun run;
  std::string familyGuid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto player = seeded.create("e2e-scroll", "卷轴客", 1);
    ASSERT_TRUE(player.role);
    seeded.setStats(player.role->guid, {.level = 40, .silver = 1000, .vipLevel = 1});
    familyGuid = apptest::foundFamily(seeded, player.role->guid, "青云阁");
    // Members, events, applicants and other families enough to fill the family windows' lists
    // past their views.
    for (int n = 0; n < 16; ++n) {
      const std::string name = "族人" + std::to_string(n);
      const auto member = seeded.create("e2e-scroll-" + std::to_string(n), name, 1);
      ASSERT_TRUE(member.role);
      seeded.families().saveMember({.role = member.role->guid, .family = familyGuid});
      seeded.families().addEvent(familyGuid,
                                 {.type = 1, .time = n, .content = name + "加入了家族"});
      const auto applicant =
          seeded.create("e2e-scroll-a" + std::to_string(n), "求入" + std::to_string(n), 1);
      ASSERT_TRUE(applicant.role);
      seeded.families().addApplicant(familyGuid, applicant.role->guid, n);
      const auto leader =
          seeded.create("e2e-scroll-l" + std::to_string(n), "别主" + std::to_string(n), 1);
      ASSERT_TRUE(leader.role);
      apptest::foundFamily(seeded, leader.role->guid, "别家" + std::to_string(n));
    }
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-scroll"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(apptest::enterTown(loop, stage)) << run.log();
  ASSERT_TRUE(apptest::functionBarReady(loop));
  core::View& view = core::View::getInstance();
  if (view.functionOpen()->inStage()) view.functionOpen()->close();

  // The open window's scroll bars have content longer than their views.
  const auto shows = [&] {
    return pumpUntil(
        loop, [&] { return !scrollingBars(stage).empty(); }, 10, std::chrono::seconds(10));
  };
  const std::vector<Window> windows{
      {"the activities window's timed tab",
       [&](platform::Loop& l, platform::Stage& s) {
         const auto win = view.activitiesWin();
         support::tapCentre(s, *view.toolbar()->getControlByName("_ActivitiesBtn"));
         ASSERT_TRUE(pumpUntil(l, [&] {
           return win->inStage() && win->layoutObject() &&
                  win->layoutObject()->timeRows().size() >= 6;
         })) << run.log();
         const auto& layout = win->layoutObject();
         ASSERT_TRUE(apptest::tapUntil(
             l,
             [&] { support::tapCentre(s, *layout->tab(activity::ActivitiesWin::ACT_TYPE_TIME)); },
             [&] { return layout->selectedTab() == activity::ActivitiesWin::ACT_TYPE_TIME; }));
       },
       [&] { view.activitiesWin()->close(); }},
      {"the login gift", [&](platform::Loop&, platform::Stage&) { view.loginGift()->show(); },
       [&] { view.loginGift()->close(); }},
      {"the daily guide", [&](platform::Loop&, platform::Stage&) { view.miji()->show(); },
       [&] { view.miji()->close(); }},
      {"the chat window",
       [&](platform::Loop&, platform::Stage&) {
         view.chatWin()->show();
         for (int line = 0; line < 30; ++line) {
           view.chat()->addSystemMessage("第" + std::to_string(line) + "行");
         }
       },
       [&] { view.chatWin()->close(); }},
      {"the family information",
       [&](platform::Loop& l, platform::Stage&) {
         const auto info = view.familyinfoview();
         info->guid = familyGuid;
         info->show();
         ASSERT_TRUE(pumpUntil(l, [&] {
           return info->inStage() && info->layoutObject() &&
                  info->layoutObject()->members().size() > 10;
         })) << run.log();
       },
       [&] { view.familyinfoview()->close(); }},
      {"the family members",
       [&](platform::Loop& l, platform::Stage& s) {
         // The own family window fetches the member list; its members tab shows it.
         const auto own = view.myFamily();
         own->show();
         ASSERT_TRUE(pumpUntil(l, [&] {
           const auto record = family::Family::SelfFamily();
           return own->inStage() && own->layoutObject() && record && record->MemberList.size() > 10;
         })) << run.log();
         ASSERT_TRUE(apptest::tapUntil(
             l, [&] { support::tapCentre(s, *own->layoutObject()->getChild("_tabPerson")); },
             [&] { return view.familyPerson()->inStage(); }));
       },
       [&] { view.familyPerson()->close(); }},
      {"the family events",
       [&](platform::Loop& l, platform::Stage& s) {
         const auto own = view.myFamily();
         own->show();
         ASSERT_TRUE(pumpUntil(l, [&] { return own->inStage() && own->layoutObject(); }));
         ASSERT_TRUE(apptest::tapUntil(
             l, [&] { support::tapCentre(s, *own->layoutObject()->getChild("_BtnEvent")); },
             [&] { return own->layoutObject()->panel() == family::MyFamily::EVENT; }));
         ASSERT_TRUE(pumpUntil(l, [&] {
           const auto events = view.familyEvent()->layoutObject();
           return events && events->rows().size() > 10;
         })) << run.log();
       },
       [&] { view.myFamily()->close(); },
       // The notice tab, then the events tab again: the log is drawn anew.
       [&](platform::Loop& l, platform::Stage& s) {
         const auto own = view.myFamily()->layoutObject();
         ASSERT_TRUE(apptest::tapUntil(
             l, [&] { support::tapCentre(s, *own->getChild("_BtnNotice")); },
             [&] { return own->panel() == family::MyFamily::NOTICE; }));
         ASSERT_TRUE(apptest::tapUntil(
             l, [&] { support::tapCentre(s, *own->getChild("_BtnEvent")); },
             [&] { return own->panel() == family::MyFamily::EVENT; }));
       }},
      {"the family applicants",
       [&](platform::Loop& l, platform::Stage& s) {
         const auto own = view.myFamily();
         own->show();
         ASSERT_TRUE(pumpUntil(l, [&] { return own->inStage() && own->layoutObject(); }));
         const auto recruit = view.familyRecruit();
         ASSERT_TRUE(apptest::tapUntil(
             l, [&] { support::tapCentre(s, *own->layoutObject()->getChild("_tabRecruit")); },
             [&] { return recruit->inStage(); }));
         ASSERT_TRUE(pumpUntil(l, [&] {
           return recruit->layoutObject() && recruit->layoutObject()->rows().size() > 10;
         })) << run.log();
       },
       [&] { view.familyRecruit()->close(); }},
      {"the family list",
       [&](platform::Loop& l, platform::Stage&) {
         const auto search = view.familysearch();
         search->show();
         ASSERT_TRUE(pumpUntil(l, [&] {
           return search->inStage() && search->layoutObject() &&
                  !search->layoutObject()->rows().empty();
         })) << run.log();
       },
       [&] { view.familysearch()->close(); }},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    w.open(loop, stage);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(shows()) << run.log();
    const auto bars = scrollingBars(stage);
    std::vector<Rest> rests;
    for (const auto& bar : bars) rests.push_back(restOf(*bar));
    for (const auto& bar : bars) scrollEachWay(stage, *bar);
    if (w.refill) {
      // Scrolled part way, the list drawn anew shows its first rows where it first showed them.
      for (const auto& bar : bars) {
        for (int tap = 0; tap < 3; ++tap) {
          support::pointAndTap(stage,
                               *bar->getChildByName(bar->handleY() > 0 ? "_UpBtn" : "_DownBtn"));
        }
      }
      w.refill(loop, stage);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_TRUE(shows());
      for (std::size_t i = 0; i < bars.size(); ++i) {
        ASSERT_TRUE(bars[i]->maskShape());
        EXPECT_EQ(bars[i]->maskShape()->y(), rests[i].maskY) << "the visible area stays";
        EXPECT_EQ(bars[i]->target()->y(), rests[i].contentY) << "the list shows from its start";
      }
    }
    w.close();
    ASSERT_TRUE(pumpUntil(loop, [&] { return scrollingBars(stage).empty(); }));
  }
}

}  // namespace
