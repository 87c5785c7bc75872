#pragma once

#include <functional>
#include <memory>
#include <string>

#include "launcher/declarations.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"

namespace launcher {

// The launcher login screen: the "MC" symbol of the login movie with a user id field, a
// server address field, an error text, a connecting animation and two buttons. Its values
// can be set before the movie is there; they are applied when it has loaded.
class Login : public platform::Sprite {
 public:
  static std::shared_ptr<Login> create();
  ~Login() override;

  std::function<void(const std::string& userId)> onLogin;
  std::function<void()> onExit;

  void setUserId(const std::string& id);
  const std::string& userId() const { return m_userId; }
  // Shows the error text; a given text replaces the movie's own ("connection failed").
  void showError(const std::string& text = {});
  void showMc(bool show);
  void clear();

  // The symbol instance once the movie has loaded; null before or when it failed.
  const platform::DisplayObjectContainerPtr& symbol() const { return m_mc; }

 private:
  Login() = default;

  void load();
  void layout();
  void apply();
  void clickLogin();
  void clickExit();

  std::string m_userId = "4";
  bool m_showError = false;
  std::string m_errorText;
  std::string m_movieErrorText;
  bool m_showConnecting = false;
  FilePtr m_file;
  platform::DisplayObjectContainerPtr m_mc;
  platform::DisplayObjectPtr m_btn;
  platform::DisplayObjectPtr m_btnExit;
  platform::ListenerScope m_buttonListeners;
};

using LoginPtr = std::shared_ptr<Login>;

}  // namespace launcher
