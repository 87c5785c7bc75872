// Start-up of the real programs: the development server as a child process with a seeded
// account in town, and each iteration one `vorn --headless --verbose` process from its exec
// until its log says the first frame in town was drawn. Reports the medians of exec → the
// Connect request sent ("connect_ms") and exec → the first frame drawn in town
// ("town_frame_ms"). One untimed run first fills the client's resource cache, as a returning
// player's is.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "DevServerRun.h"
#include "devserver/Accounts.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRunLimit = std::chrono::seconds(30);
constexpr const char* kConnectSent = "debug: sent Mod_Player(module:0), Connect(action:0)";
constexpr const char* kTownFrame = "debug: first frame drawn in town";

struct Startup {
  std::optional<double> connectMs;
  std::optional<double> townFrameMs;
};

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the client until its log names the first town frame (or the limit passes), stamping
// the log lines as they arrive, then stops it.
Startup runClient(const std::vector<std::string>& args) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Startup result;
  pid_t pid = -1;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned == 0) {
    std::string pending;
    char buffer[4096];
    while (!result.townFrameMs && Clock::now() - start < kRunLimit) {
      pollfd in{pipeEnds[0], POLLIN, 0};
      if (poll(&in, 1, 100) <= 0) continue;
      const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
      if (got <= 0) break;
      const double at = msSince(start);
      pending.append(buffer, static_cast<std::size_t>(got));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
           pending.erase(0, end + 1)) {
        const std::string line = pending.substr(0, end);
        if (!result.connectMs && line == kConnectSent) result.connectMs = at;
        if (line == kTownFrame) result.townFrameMs = at;
      }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(pipeEnds[0]);
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void BM_StartupToTown(benchmark::State& state) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    seeded.create("bench-startup", "Qi", 0);
  }
  if (!run.start()) {
    state.SkipWithError("the development server did not start");
    return;
  }
  const std::vector<std::string> args{VORN_CLIENT_EXE,
                                      "--headless",
                                      "--verbose",
                                      "--server",
                                      "127.0.0.1:" + std::to_string(run.game),
                                      "--resources",
                                      "http://127.0.0.1:" + std::to_string(run.http) + "/",
                                      "--package",
                                      VORN_ASSET_DIR,
                                      "--storage",
                                      (run.dir / "storage").string(),
                                      "--settings",
                                      VORN_DEV_SETTINGS,
                                      "--uid",
                                      "bench-startup"};
  if (!runClient(args).townFrameMs) {
    state.SkipWithError("the client did not draw the town");
    return;
  }
  std::vector<double> connect;
  std::vector<double> town;
  for (auto _ : state) {
    const Startup s = runClient(args);
    if (!s.connectMs || !s.townFrameMs) {
      state.SkipWithError("the client did not draw the town");
      return;
    }
    connect.push_back(*s.connectMs);
    town.push_back(*s.townFrameMs);
    state.SetIterationTime(*s.townFrameMs / 1000);
  }
  state.counters["connect_ms"] = median(connect);
  state.counters["town_frame_ms"] = median(town);
}
BENCHMARK(BM_StartupToTown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
