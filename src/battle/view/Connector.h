#pragma once

#include <functional>
#include <string>

#include "platform/core/ByteArray.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace battle {

// The bridge between the client and a report player: the client fills it and hands it over,
// and the player calls close when it ends. Make it with std::make_shared.
class Connector : public platform::Sprite {
 public:
  // Close codes besides 0, a normal end.
  static constexpr int HasNotMovie = 1;  // the player movie is not there
  static constexpr int Exception = 2;    // the player failed

  // Calls onClose(code) when it is set.
  void close(int code = 0);

  std::string url;
  std::string assetsUrl;
  platform::ByteArray warData;
  bool sameServer = false;
  platform::BitmapDataPtr background;
  int playerId = 0;
  std::string nickName;
  int roleId = 0;
  int playerRoleId = 0;
  std::string reportUrl;
  std::function<void()> onSendChat;
  std::string defenderNickName;
  int missionId = 0;
  std::function<void(int code)> onClose;
  std::function<void()> showLoading;
  std::function<void()> hideLoading;
  std::string warType;
  std::string serverUrl;
  int reportId = 0;
  std::string movieVersion;
  std::string clientUrl;
};

}  // namespace battle
