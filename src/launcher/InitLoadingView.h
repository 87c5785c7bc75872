#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"

namespace launcher {

class InitLoading;

// The start-up loading screen (the one exclusive window), and the start operations that
// lead from the login to the game screen.
class InitLoadingView : public core::SubView {
 public:
  // The movies the game screen needs, in load order.
  static const std::vector<std::string>& toolbarSet();

  // --- Screen
  void show() override;
  // The progress text from the loading text; info is not shown. The arguments are those
  // of the asset loader's progress report, so this can serve as a load's progress.
  void loading(const std::string& info, int progress = 0, int fileLoading = 0, int fileTotal = 1,
               const std::string& mbps = "");
  void loadingWithOutDetail(const std::string& info, int progress = 100);
  // Before the first show it replaces the default hint line.
  void setTip(const std::string& text);
  void reposition(bool withToolBar = true);
  // Taps back on, then the window layer closes the screen.
  void close() override;
  void clear() override {}
  const std::shared_ptr<InitLoading>& layout() const { return m_layout; }

  // --- Start operations
  // The character creation window's movie with progress here; then the window, the
  // screen closes and the toolbar set loads in the background.
  void loadRegister();
  void loadToolBar();
  // Reads the configuration and builds the game screen, once, and only when ready.
  void startGame();
  // Puts the existing screen back on top, leaving its texts alone.
  void showInitLoading();

  bool ready = false;
  bool toolbarLoaded() const { return m_toolbarLoaded; }
  bool started() const { return m_started; }
  // Opens the character creation window once "Register" has loaded.
  std::function<void()> openRegister;

 private:
  void loadToolBarSet(std::function<void()> done);

  std::shared_ptr<InitLoading> m_layout;
  std::string m_pendingTip;
  bool m_hasPendingTip = false;
  bool m_toolbarLoaded = false;
  bool m_started = false;
};

}  // namespace launcher
