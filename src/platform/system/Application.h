#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/declarations.h"
#include "platform/system/declarations.h"

namespace platform {

// The running application: exit, what the build and the machine say about it, and the
// ways out to the desktop (browser, clipboard).
class Application {
 public:
  // Starts a program with the given argument vector (argv[0] is the program, looked up
  // on PATH) without waiting for it; false when it could not be started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  explicit Application(Loop& loop);

  // Ends the loop's run with this exit code.
  void exit(int code = 0);

  // --- Descriptor (from the build)
  static std::string descriptorId();
  static std::string versionNumber();

  // --- Machine
  // The kernel's name ("Linux").
  static std::string osName();
  // "x86", "x64", "ARM" or the machine name the kernel reports.
  static std::string cpuArchitecture();
  int screenResolutionX() const { return m_screenX; }
  int screenResolutionY() const { return m_screenY; }
  void setScreenResolution(int x, int y);

  // Keeping the screen awake is accepted and has no effect on a desktop.
  void setKeepAwake(bool on) { m_keepAwake = on; }
  bool keepAwake() const { return m_keepAwake; }

  // --- Desktop
  // Opens an http:// or https:// address in the browser (xdg-open); any other address is
  // refused with false. The address is passed as one argument, never through a shell.
  bool openURL(std::string_view url);
  void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
  // Starts argv detached with no descriptor but the standard three and reaps it when it
  // ends; the default launcher.
  static bool spawnDetached(const std::vector<std::string>& argv);

  Clipboard& clipboard() { return *m_clipboard; }
  void setClipboard(ClipboardPtr clipboard);

 private:
  Loop& m_loop;
  int m_screenX = 800;
  int m_screenY = 480;
  bool m_keepAwake = false;
  Launcher m_launcher;
  ClipboardPtr m_clipboard;
};

}  // namespace platform
