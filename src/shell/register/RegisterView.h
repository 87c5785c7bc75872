#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"

namespace shell {

class Register;

// Character creation: opens the creation window on a new account's first login, sends the
// chosen role and name and, once the server has created the role, hands the role's figure
// to the story panel.
class RegisterView : public core::SubView {
 public:
  // A start that no answer follows within this time gives the start control back.
  static constexpr std::int64_t REPLY_TIMEOUT_MS = 10000;

  void show() override;
  // Takes the window down and unloads its movie.
  void close() override;
  void clear() override;

  // The open window's layout; null while closed.
  const std::shared_ptr<Register>& layout() const { return m_layout; }

 private:
  void open();
  void onStart(const std::string& name, int roleId);
  void onReply();
  void stopWaiting();

  std::shared_ptr<Register> m_layout;
  core::DataListener m_replyListener;
  platform::ListenerScope m_waiting;  // the delay for the answer to a start
  bool m_loading = false;
};

}  // namespace shell
