#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tools/devserver/ServerHarness.h"

extern char** environ;

namespace devserver_test {
namespace {

// The program as a child process with its standard output on a pipe.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    args.insert(args.begin(), VORN_DEVSERVER_EXE);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned =
        posix_spawn(&m_pid, VORN_DEVSERVER_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    m_out = fds[0];
    if (spawned != 0) throw std::runtime_error("spawn");
  }
  ~Child() {
    if (m_pid > 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    close(m_out);
  }

  // Standard output up to its first line end, or to the end of output.
  std::string firstLine() {
    std::string line;
    char c = 0;
    while (waitReadable() && read(m_out, &c, 1) == 1 && c != '\n') line.push_back(c);
    return line;
  }
  // Sends the signal and returns the exit status; -1 when the program does not end.
  int stopWith(int signal) {
    kill(m_pid, signal);
    return exitStatus();
  }
  // The exit status once the output ends; -1 when it does not end in time.
  int exitStatus() {
    char scrap[256];
    while (waitReadable()) {
      if (read(m_out, scrap, sizeof scrap) <= 0) {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    return -1;
  }

 private:
  bool waitReadable() {
    pollfd fd{m_out, POLLIN, 0};
    return poll(&fd, 1, static_cast<int>(std::chrono::milliseconds(kIoWait).count())) == 1;
  }

  pid_t m_pid = -1;
  int m_out = -1;
};

TEST(ExecutableTest, PrintsItsFreePortsAndStopsCleanlyOnSignals) {
  for (const int signal : {SIGINT, SIGTERM}) {
    support::TempDir dir;
    Child child({"--http-port", "0", "--game-port", "0", "--resources", dir.path().string(), "--db",
                 (dir / "accounts.sqlite").string()});
    const std::string line = child.firstLine();
    unsigned http = 0;
    unsigned game = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "http=%u game=%u", &http, &game), 2) << line;
    EXPECT_EQ(httpStatus(httpExchange(static_cast<std::uint16_t>(http),
                                      "GET /version_1/version.xml HTTP/1.1\r\n\r\n")),
              200);
    GameClient client(static_cast<std::uint16_t>(game));
    EXPECT_EQ(child.stopWith(signal), 0) << signal;
  }
}

TEST(ExecutableTest, RefusesABadCommandLine) {
  Child child({"--game-port", "http"});
  EXPECT_EQ(child.firstLine(), "");
  EXPECT_EQ(child.exitStatus(), 2);
}

}  // namespace
}  // namespace devserver_test
