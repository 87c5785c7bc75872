#pragma once

#include <chrono>
#include <csignal>
#include <string>
#include <sys/types.h>
#include <vector>

namespace support {

// A program run as a child process with its standard output on a pipe and its standard error
// thrown away. The destructor stops it (SIGTERM, then SIGKILL when it does not end) and reaps it.
class ChildProcess {
 public:
  // Raises std::runtime_error when the program cannot be started.
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Standard output up to its first line end; what came when the output ends or nothing more
  // comes within the timeout.
  std::string firstLine(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Sends the signal (SIGKILL when the program has not ended within five seconds) and returns
  // how it ended: its exit code, or 128 plus the signal that ended it. Later calls return the
  // same.
  int stop(int signal = SIGTERM);
  // How the program ended, once it has; -1 when it is still running after the timeout.
  int wait(std::chrono::milliseconds timeout = std::chrono::seconds(10));

 private:
  pid_t m_pid = -1;
  int m_status = -1;
  int m_out = -1;
};

}  // namespace support
