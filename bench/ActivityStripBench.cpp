// Pushes through the activity models with the strip, the activities window and the calendar
// open, headless: the gift push 142 (the strip's gift buttons), the own player's detail 105
// (today's active value) and the timed update 930 (the window's timed tab), in turn.
// Goal: a median of 1 ms a message or less.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ActiveBody.h"
#include "GiftBody.h"
#include "HudFixture.h"
#include "activity/ActiveData.h"
#include "activity/ActiveValueType.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWinView.h"
#include "activity/ActivitychestType.h"
#include "activity/CalendarView.h"
#include "activity/HuoDongType.h"
#include "activity/Mod_Gift.h"
#include "activity/ZumochestsType.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/protocols/Mod.h"
#include "familywar/Mod_FamilyWar.h"
#include "hud/FcuntionOpenType.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/GiftType.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "mission/Mod_Mission.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "support/ReplyFrame.h"

namespace {

// Pushes in one run. With three frames taken in turn, 1000 pushes give the first frame 334 turns
// and the other two 333 each.
constexpr int kMessages = 1000;

using activity::test::ActiveBody;
using activity::test::GiftBody;

// The constructor does all the slow setup and leaves three ready-made frames, so that push() costs
// little beyond the reading of one message.
class ActivityWindowsOpen : public shell::testing::HudFixture {
 public:
  // The benchmark constructs the fixture directly and no test runs; the empty body only makes the
  // class concrete.
  void TestBody() override {}

  ActivityWindowsOpen() {
    ctrl.init(&data);
    // Each movie goes into the package under the same relative path it is read from on disk,
    // before anything below loads or shows it.
    for (const char* stem : {"activities", "button_effect", "activities_win", "family_func_list",
                             "calendar", "activities_gift"}) {
      const std::string file = std::string("assets/") + stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    }
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(readFile(VORN_DEV_CONFIG));
    activity::HuoDongType::init();
    activity::ActiveValueType::init();
    activity::ActivitychestType::init();
    activity::ZumochestsType::init();
    items::GiftType::init();
    items::ItemType::init();
    hud::FcuntionOpenType::init();
    for (const int module : {character::Mod_Player::MODULE, familywar::Mod_FamilyWar::MODULE,
                             mission::Mod_Mission::MODULE, activity::Mod_Gift::MODULE}) {
      core::Mod::Modules().at(module).bind(data);
    }
    ctrl.playerCtrl()->ownData = data.player();
    stage->addChild(view->toolbar()->content());
    // The responder writes to this local by reference, so the wait for it has to stay within the
    // constructor.
    bool loaded = false;
    view->loadResources({"ToolBar"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    waitFor([&] { return loaded; });

    view->activities()->show();
    waitFor([&] { return view->activities()->inStage(); });
    // Entry 19 is listed here with a second figure of 0; the update pushed later names the same
    // entry with a 1.
    read(character::Mod_Player::TIME_ACTIVITY.protocol_res,
         ActiveBody::timedList({{18, 1, 0, 1}, {19, 0, 0, 1}, {3, 2, 0, 1}}).bytes());
    view->activitiesWin()->show();
    waitFor([&] { return view->activitiesWin()->inStage(); });
    view->calendar()->show();
    read(character::Mod_Player::RequestActiveValue.protocol_res,
         ActiveBody::activeValue(40, 300, 5, {{1, 1, 2}, {2, 0, 1}}).bytes());
    waitFor([&] { return view->calendar()->inStage(); });

    // Built once, outside the timing. The bytes never change, so from the fourth push on the
    // models are sent values they have already had.
    m_frames = {
        support::replyFrame(activity::Mod_Gift::GIF_UPDATE.protocol_res,
                            GiftBody::list(-1, {1, 2, 3}).bytes()),
        support::replyFrame(character::Mod_Player::Get_Player_Detail.protocol_res, detail()),
        support::replyFrame(character::Mod_Player::TIME_ACTIVITY_UPDATE.protocol_res,
                            ActiveBody().i32(19).i32(1).i32(0).bytes()),
    };
  }

  bool allOpen() {
    return view->activities()->inStage() && view->activitiesWin()->inStage() &&
           view->calendar()->inStage();
  }

  // Sends one frame through the same reader as a setup reply, then steps the index round: 0, 1, 2,
  // 0.
  void push() {
    const std::vector<std::uint8_t>& frame = m_frames[m_next];
    m_next = (m_next + 1) % m_frames.size();
    platform::ByteArray input(frame.data(), frame.size());
    input.setEndian(platform::Endian::Little);
    data.readFrames(input);
  }

 private:
  // Addresses the delta to the own player's id, and carries 50 where the setup reply began with
  // 40.
  std::vector<std::uint8_t> detail() {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    character::PlayerDetailDelta::write(
        body, data.player()->roleInfo.id,
        {{character::PlayerDetailAttrEnum::SELF_DAY_ACITIVE_VALUE, 50}});
    return body.bytes();
  }

  // Wraps a bare body as a reply frame and reads it at once; for setup only, as the framing would
  // otherwise be timed.
  void read(int number, const std::vector<std::uint8_t>& body) {
    const auto frame = support::replyFrame(number, body);
    platform::ByteArray input(frame.data(), frame.size());
    input.setEndian(platform::Endian::Little);
    data.readFrames(input);
  }

  std::vector<std::vector<std::uint8_t>> m_frames;
  // Index of the next frame, always below the size of m_frames, which must not be empty because
  // push() divides by it.
  std::size_t m_next = 0;
};

void BM_ActivityPushWithWindowsOpen(benchmark::State& state) {
  ActivityWindowsOpen windows;
  // A run without all three windows would time less work, so it ends as an error before the loop.
  if (!windows.allOpen()) {
    state.SkipWithError("the strip, the activities window and the calendar did not all open");
    return;
  }
  for (auto _ : state) windows.push();
  // Checked again after the pushes. Averaged over the repetitions, 1 means that all stayed open;
  // one run of five that ended otherwise gives 0.8.
  state.counters["open"] = windows.allOpen() ? 1 : 0;
}
// Each repetition builds a new fixture and yields one mean time a message, so the reported median
// is that of five means, not of single messages.
BENCHMARK(BM_ActivityPushWithWindowsOpen)
    ->Iterations(kMessages)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
