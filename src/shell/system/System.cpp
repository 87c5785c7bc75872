/*
 * Gives each menu button found in the symbol a tap listener that looks up its callback by entry
 * name and runs it. The lookup happens at the tap, so callbacks may be set or replaced after the
 * buttons are wired.
 */
#include "shell/system/System.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"

namespace shell {

const char* const System::ENTRIES[5] = {"Rank", "Vip", "SendBug", "Setting", "Exit"};

System::System() { setSpriteInstance("Win", "System"); }

void System::configBaseUI() {
  TitleWindow::configBaseUI();
  for (const char* entry : ENTRIES) {
    const auto button = getChild(std::string("_") + entry);
    if (!button) continue;
    m_listeners.listen(*button, platform::MouseEvent::CLICK,
                       [this, name = std::string(entry)](platform::Event&) { run(name); });
  }
}

void System::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may release this layout.
  if (const Callback callback = m_onClose) callback();
}

void System::run(const std::string& entry) {
  // An entry whose callback was not set, or is empty, ignores the tap.
  const auto found = m_callbacks.find(entry);
  if (found == m_callbacks.end()) return;
  if (const Callback callback = found->second) callback();
}

}  // namespace shell
