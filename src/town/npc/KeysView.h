#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace town {

class Keys;

// The gift-code window: sends the typed code and tips the server's answer.
class KeysView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Keys";

  KeysView();
  ~KeysView() override;

  // Opens the window; nothing when it is open. The first call also starts listening to the
  // answers, for the rest of the run.
  void show() override;
  // Closes the window and drops its layout, so the next opening starts with an empty field.
  void close() override;
  // Drops the layout.
  void clear() override;
  // Sends the typed code; an empty one is refused with a tip.
  void accept();

  const std::shared_ptr<Keys>& layoutObject() const { return m_keys; }

 private:
  void open();
  // After each gift-code result: its tip, and the window closes on success.
  void HandleKeyBack();

  std::shared_ptr<Keys> m_keys;  // null while the window is closed
  core::DataListener m_keyBack;
};

}  // namespace town
