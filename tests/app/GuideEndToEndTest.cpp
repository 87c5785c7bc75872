#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/ActivitiesView.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/FunctionType.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "progress/guide/MiJi.h"
#include "progress/guide/MiJiInfo.h"
#include "progress/guide/MiJiMain.h"
#include "progress/guide/MiJiMainBox.h"
#include "progress/guide/MiJiTypeBox.h"
#include "progress/guide/MiJiView.h"
#include "progress/zhaocai/ZhaoCaiView.h"
#include "support/Tap.h"
#include "ui/SymbolParts.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// An account at level 2 against the development server as a child process; the client in this
// process, headless, on the manual clock: the strip's guide button opens the daily guide, which
// shows the server's count of today's action-point purchases; money drawing's go control
// closes the guide and opens the money-drawing window. Writes its picture of the guide.
TEST(GuideEndToEndTest, TheGuideShowsTheServersCountsAndItsGoControlOpensMoneyDrawing) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto reader = seeded.create("e2e-guide", "读者", 1);
    ASSERT_TRUE(reader.role);
    devserver::RoleStats stats = seeded.stats(reader.role->guid);
    stats.level = 2;
    seeded.setStats(reader.role->guid, stats);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-guide"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  const auto strip = view.activities();
  const auto guideClip = [] { return apptest::activityEntry(hud::FunctionType::MiJi); };
  ASSERT_TRUE(pumpUntil(loop, [&] { return strip->inStage() && guideClip() != nullptr; }))
      << run.log();
  ASSERT_TRUE(apptest::functionBarReady(loop));
  if (view.functionOpen()->inStage()) view.functionOpen()->close();
  guideClip()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));

  const auto guide = view.miji();
  const auto row = [&](int id) -> std::shared_ptr<progress::MiJiMainBox> {
    const auto& layout = guide->layoutObject();
    if (!guide->inStage() || !layout) return nullptr;
    for (const auto& box : layout->mainPage()->rows()) {
      if (box->data()->id == id) return box;
    }
    return nullptr;
  };
  const auto num = [&](int id) {
    const auto box = row(id);
    return box ? ui::requirePart<platform::TextField>(*box, "_TxtNum")->text() : std::string();
  };
  // VIP 0 buys action points twice a day, none bought yet.
  ASSERT_TRUE(pumpUntil(loop, [&] { return num(18) == "0/2"; })) << run.log();
  EXPECT_EQ(num(30), "0/3");
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_GUIDE_SCREENSHOT));

  // Money drawing heads the second category, inside the list's visible area.
  support::tapCentre(stage, *guide->layoutObject()->typeBoxes()[1]->Instance());
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto& rows = guide->layoutObject()->mainPage()->rows();
    return !rows.empty() && rows.front()->data()->id == 30;
  }));
  const auto go = ui::requirePart<platform::DisplayObjectContainer>(*row(30), "_McGoto");
  support::tapCentre(stage, *go);
  const auto drawing = view.ZhaoCai();
  ASSERT_TRUE(pumpUntil(loop, [&] { return drawing->inStage(); })) << run.log();
  EXPECT_FALSE(guide->inStage());
  EXPECT_FALSE(guide->layoutObject());
}

}  // namespace
