/*
 * Ends the loop's run, reports build and machine facts, and starts programs on the desktop. An
 * address passes the web check in openURL before it reaches the launcher, which is spawnDetached
 * unless another was set. That launcher starts the program and leaves the wait for its end to a
 * separate thread.
 */
#include "platform/system/Application.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <spawn.h>
#include <stdexcept>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "platform/core/Loop.h"
#include "platform/system/Clipboard.h"

extern char** environ;

namespace platform {

namespace {

struct Architecture {
  std::string_view machinePrefix;
  const char* name;
};

// Matched by prefix, so "armv7l" gives "ARM" through "arm"; a name that matches no entry, such as
// "riscv64", is returned as the kernel reports it.
constexpr Architecture kArchitectures[] = {
    {"x86_64", "x64"}, {"amd64", "x64"}, {"i386", "x86"},    {"i486", "x86"},
    {"i586", "x86"},   {"i686", "x86"},  {"aarch64", "ARM"}, {"arm", "ARM"},
};

constexpr std::string_view kWebSchemes[] = {"http://", "https://"};

// Only the text is folded, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == std::tolower(static_cast<unsigned char>(t));
         });
}

// A web address with something after the scheme, and no control character that could
// not survive as one program argument.
bool isWebAddress(std::string_view url) {
  const bool controls = std::any_of(url.begin(), url.end(), [](char c) {
    // The cast keeps UTF-8 bytes from 0x80 up from turning negative and counting as control
    // characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  if (controls) return false;
  return std::any_of(std::begin(kWebSchemes), std::end(kWebSchemes), [&](std::string_view s) {
    return url.size() > s.size() && startsWithNoCase(url, s);
  });
}

utsname machine() {
  // Zeroed first, so a failing uname leaves empty names instead of garbage.
  utsname info{};
  uname(&info);
  return info;
}

}  // namespace

Application::Application(Loop& loop)
    : m_loop(loop),
      m_launcher(&Application::spawnDetached),
      m_clipboard(std::make_shared<Clipboard>()) {}

void Application::exit(int code) { m_loop.quit(code); }

std::string Application::descriptorId() { return VORN_APP_ID; }

std::string Application::versionNumber() { return VORN_APP_VERSION; }

std::string Application::osName() { return machine().sysname; }

std::string Application::cpuArchitecture() {
  const std::string name = machine().machine;
  for (const Architecture& arch : kArchitectures) {
    if (name.starts_with(arch.machinePrefix)) return arch.name;
  }
  return name;
}

void Application::setScreenResolution(int x, int y) {
  // Checked before either field is written, so a refused size leaves the old one whole.
  if (x <= 0 || y <= 0) throw std::invalid_argument("Screen resolution must be positive.");
  m_screenX = x;
  m_screenY = y;
}

bool Application::openURL(std::string_view url) {
  if (!isWebAddress(url)) return false;
  return m_launcher({"xdg-open", std::string(url)});
}

bool Application::spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) throw std::invalid_argument("A program to start is required.");
  std::vector<char*> args;
  // The pointers borrow from argv, which outlives the spawn call; the cast only meets the char*
  // signature, as the strings are not written to.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // The program gets the standard three descriptors and nothing else: sockets and files of
  // the game that are open without close-on-exec stay with the game.
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  pid_t pid = 0;
  // Closing starts at descriptor 3, and the spawn is tried only once that action has been
  // recorded.
  const bool started = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                       posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) return false;
  // Reaped by a thread of its own, so no zombie stays and the loop never waits.
  std::thread([pid] {
    int status = 0;
    // A signal that interrupts the wait must not end it, or the child would stay unreaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

void Application::setClipboard(ClipboardPtr clipboard) {
  if (!clipboard) throw std::invalid_argument("A clipboard is required.");
  m_clipboard = std::move(clipboard);
}

}  // namespace platform
