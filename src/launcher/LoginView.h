#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "core/protocols/Value.h"

namespace launcher {

// The login: loads the login movies, sends Connect with its time text and signature, and
// leads the reply to the scene info or to character creation.
class LoginView : public core::SubView {
 public:
  static constexpr const char* GUID_INVALID = "ffffffffffffffff";
  static constexpr std::size_t TIME_SIZE = 16;
  static constexpr std::size_t SIGNATURE_SIZE = 40;
  static constexpr const char* LOGIN_FAILED = "登录失败，请重新登录";

  // Once per run, from the first load step.
  void show() override;
  void close() override {}
  void clear() override {}

  // The reply listener of Connect; the intro drama's end calls it too.
  void connectCallback();
  void getSceneInfoCallback();
  bool firstLogin = true;

  // --- The login values
  // Whole seconds of the epoch time, in milliseconds, as decimal digits.
  static std::string timeText(std::int64_t nowMs);
  // 32 lower-case hex digits: MD5 of lower(uid + time + key).
  static std::string signature(const std::string& uid, const std::string& time,
                               const std::string& key);
  // The six values of Connect.
  static core::ValueList connectValues(const std::string& uid, int serverId,
                                       const std::string& time, const std::string& signature);

 private:
  void sendLogin();
  void loginFailed();

  core::DataListener m_connectListener;
  core::DataListener m_sceneInfoListener;
  bool m_shown = false;
};

}  // namespace launcher
