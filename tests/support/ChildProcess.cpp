/*
 * Starts a program with posix_spawn and keeps the reading end of a pipe that carries its output.
 * Both stop() and wait() reap the child, set m_pid to -1 and store the result in m_status, so
 * later calls answer from there and signal nothing. wait() polls for the end; stop() builds on it
 * and falls back to SIGKILL.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace support {

namespace {

constexpr auto kStopWait = std::chrono::seconds(5);
constexpr auto kReapStep = std::chrono::milliseconds(10);

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv only borrows the characters of `all`, so that vector must stay unchanged until the spawn.
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int spawned = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's writing end left open, firstLine() would not see the output end when the
  // child exits.
  close(fds[1]);
  m_out = fds[0];
  if (spawned != 0) {
    m_pid = -1;
    close(m_out);
    throw std::runtime_error("cannot start " + program);
  }
}

ChildProcess::~ChildProcess() {
  stop();
  close(m_out);
}

int ChildProcess::stop(int signal) {
  if (m_pid <= 0) return m_status;
  kill(m_pid, signal);
  if (wait(kStopWait) == -1) {
    kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return m_status;
}

int ChildProcess::wait(std::chrono::milliseconds timeout) {
  if (m_pid <= 0) return m_status;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (waitpid(m_pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    usleep(static_cast<useconds_t>(std::chrono::microseconds(kReapStep).count()));
  }
  m_pid = -1;
  // Exit code 3 gives 3; an end by SIGTERM (15) gives 128 + 15 = 143.
  m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return m_status;
}

std::string ChildProcess::firstLine(std::chrono::milliseconds timeout) {
  std::string line;
  char c = 0;
  pollfd fd{m_out, POLLIN, 0};
  // The timeout starts anew for each byte. Reading single bytes leaves what follows the line end
  // in the pipe for the next call.
  while (poll(&fd, 1, static_cast<int>(timeout.count())) == 1 && read(m_out, &c, 1) == 1 &&
         c != '\n') {
    line.push_back(c);
  }
  return line;
}

}  // namespace support
