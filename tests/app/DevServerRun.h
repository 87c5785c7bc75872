#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "activity/ActivitiesView.h"
#include "core/mvc/window/View.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/Loop.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "scene/MapStatic.h"
#include "shell/paging/PageGrid.h"
#include "support/ChildProcess.h"
#include "support/Tap.h"
#include "support/TempDir.h"
#include "town/map/TownMapView.h"

namespace apptest {

// How long an end-to-end run waits for any one thing before it gives up.
constexpr auto kDeadline = std::chrono::seconds(60);

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the loop until done() holds, within the deadline; false when it did not.
inline bool runUntil(platform::Loop& loop, const std::function<bool()>& done) {
  return loop.runUntil(done, kDeadline);
}

// With a manual clock: delivers I/O and moves the clock on in small steps until done()
// holds, within the deadline of real time; false when it did not.
inline bool pumpUntil(platform::Loop& loop, const std::function<bool()>& done,
                      std::int64_t stepMs = 10,
                      std::chrono::steady_clock::duration deadline = kDeadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    loop.runUntil(done, std::chrono::milliseconds(5));
    if (!done()) loop.advance(stepMs);
  }
  return true;
}

// With a manual clock: taps until done holds, up to five times. A tap can land on the mask
// that a load puts up just then, or come before its target takes taps, and go unanswered, as
// a person's would.
inline bool tapUntil(platform::Loop& loop, const std::function<void()>& tap,
                     const std::function<bool()>& done) {
  for (int again = 0; again < 5 && !done(); ++again) {
    tap();
    pumpUntil(loop, done, 10, kDeadline / 10);
  }
  return done();
}

// With a manual clock: taps the target once every few pumps until done() holds, an announcement
// that the login opens and that may cover it closed before each tap.
inline bool tapPastAnnouncement(platform::Loop& loop, platform::Stage& stage,
                                const std::function<platform::DisplayObjectPtr()>& target,
                                const std::function<bool()>& done) {
  core::View& view = core::View::getInstance();
  int pumps = 0;
  return pumpUntil(loop, [&] {
    if (done()) return true;
    const platform::DisplayObjectPtr object = target();
    if (!object || object->stage() == nullptr || pumps++ % 20 != 0) return false;
    if (view.functionOpen()->inStage()) view.functionOpen()->close();
    support::pointAndTap(stage, *object);
    return done();
  });
}

// Turns the activities window's daily list by its page buttons to the page that shows the
// entry's picture; false when no page does.
inline bool turnToEntry(platform::Loop& loop, platform::Stage& stage, const shell::PageGrid& daily,
                        const platform::DisplayObject& entry) {
  for (int page = 1; !entry.stage() && page < daily.pageCount(); ++page) {
    tapUntil(
        loop, [&] { support::tapCentre(stage, *daily.pageBtnLayer()->getChildAt(page)); },
        [&] { return daily.pageIndex() == page; });
  }
  return entry.stage() != nullptr;
}

// With a manual clock: pumps until the game is entered (the scene statics point at the stage)
// and the town stands; false when either did not happen within the deadline.
inline bool enterTown(platform::Loop& loop, platform::Stage& stage) {
  return pumpUntil(loop, [&stage] { return scene::MapStatic::mapStage() == &stage; }) &&
         pumpUntil(loop, [] { return core::View::getInstance().townMap()->inMap(); });
}

// The manual clock's step while the HUD settles: its unlock flights and folds take seconds of
// game time, which smaller steps would stretch past the deadline on a loaded machine.
constexpr std::int64_t kHudStepMs = 50;

// With a manual clock: pumps until the HUD has settled, its function bar's round button taking
// taps; false when it did not within the deadline.
inline bool functionBarReady(platform::Loop& loop) {
  const auto round = std::dynamic_pointer_cast<platform::InteractiveObject>(
      core::View::getInstance().toolbar()->getControlByName("_FunctionBarBtn"));
  return round && pumpUntil(
                      loop, [&] { return round->mouseEnabled(); }, kHudStepMs);
}

// The same, then unfolds the function bar when it stands folded (as in the first town) by its
// round button and waits until its motion is over.
inline bool unfoldFunctionBar(platform::Loop& loop, platform::Stage& stage) {
  if (!functionBarReady(loop)) return false;
  const auto toolbar = core::View::getInstance().toolbar();
  const auto round = std::dynamic_pointer_cast<platform::InteractiveObject>(
      toolbar->getControlByName("_FunctionBarBtn"));
  // A tap that comes while the HUD still settles may go unanswered, as a person's would: tap
  // again, a few times.
  const auto unfolded = [&] { return toolbar->functionBarVisible() && round->mouseEnabled(); };
  for (int tap = 0; tap < 5 && !toolbar->functionBarVisible(); ++tap) {
    support::tapCentre(stage, *round);
    pumpUntil(loop, unfolded, kHudStepMs, kDeadline / 5);
  }
  return unfolded() && pumpUntil(
                           loop, [&] { return !toolbar->functionBar()->animating(); }, kHudStepMs);
}

// The clip of that function's entry among the activity strip's entries; null while it has none.
inline platform::DisplayObjectPtr activityEntry(const std::string& function) {
  const auto* entries = core::View::getInstance().activities()->addActivityData();
  if (entries == nullptr || entries->count(function) == 0) return nullptr;
  return entries->at(function).mc;
}

// With a manual clock: pumps until the activity strip shows the buttons of those functions and
// the HUD has settled for taps; false when either did not happen within the deadline.
inline bool stripShows(platform::Loop& loop, const std::vector<std::string>& functions) {
  const auto strip = core::View::getInstance().activities();
  return pumpUntil(loop,
                   [&] {
                     if (!strip->inStage()) return false;
                     for (const std::string& function : functions) {
                       if (!strip->button(function)) return false;
                     }
                     return true;
                   }) &&
         functionBarReady(loop);
}

// The development server as a child process on free loopback ports, its accounts file and log
// in a temporary folder, and the command line of a client in this process that plays against
// it, headless, with storage of its own. Seed accounts() before start().
class DevServerRun {
 public:
  std::filesystem::path accounts() const { return dir / "accounts.sqlite"; }
  std::filesystem::path logFile() const { return dir / "devserver.log"; }
  std::string log() const { return readFile(logFile()); }

  // Starts the server, with those options added; false (the server's first line in `ports`)
  // when it did not say where it listens.
  bool start(const std::vector<std::string>& options = {}) {
    std::vector<std::string> args{"--http-port", "0",
                                  "--game-port", "0",
                                  "--resources", VORN_ASSET_DIR,
                                  "--db",        accounts().string(),
                                  "--log",       logFile().string(),
                                  "--settings",  VORN_DEV_SETTINGS};
    args.insert(args.end(), options.begin(), options.end());
    server.emplace(VORN_DEVSERVER_EXE, args);
    ports = server->firstLine();
    return std::sscanf(ports.c_str(), "http=%u game=%u", &http, &game) == 2;
  }

  // The command line of a headless client that logs in as that user; without one, the login
  // screen waits for its button.
  CommandLine client(const std::string& uid = {}) const {
    std::vector<std::string> args{"--headless",
                                  "--server",
                                  "127.0.0.1:" + std::to_string(game),
                                  "--resources",
                                  "http://127.0.0.1:" + std::to_string(http) + "/",
                                  "--package",
                                  VORN_ASSET_DIR,
                                  "--storage",
                                  (dir / "storage").string(),
                                  "--settings",
                                  VORN_DEV_SETTINGS};
    if (!uid.empty()) args.insert(args.end(), {"--uid", uid});
    return CommandLine::parse(args);
  }

  support::TempDir dir;
  std::optional<support::ChildProcess> server;
  std::string ports;
  unsigned http = 0;
  unsigned game = 0;
};

// The server's log holds that text.
inline bool logged(const DevServerRun& run, const std::string& text) {
  return run.log().find(text) != std::string::npos;
}

}  // namespace apptest
