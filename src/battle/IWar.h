#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/IBattleOwner.h"
#include "core/mvc/window/IContent.h"
#include "launcher/declarations.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"

namespace shell {
class IAlert;
class ITip;
}  // namespace shell

namespace battle {

class WarData;

// What a launcher fills a battle window through: the report, the battle kind, the pictures and
// sprite data it loaded (it keeps them), the services, addresses and callbacks; then init.
class IWar : public core::IContent {
 public:
  using Outcome = std::function<void(bool win)>;
  using SendChat = std::function<void(const std::string& label, const std::string& data)>;

  virtual void setIsAdvancedTester(bool on) = 0;
  // Outside a game, leaving a panel plays the report again and the sport panel offers
  // neither copy nor send to chat.
  virtual void setInGame(bool on) = 0;
  virtual void setIsStrategy(bool on) = 0;
  virtual void setWarType(const std::string& kind) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void setAlert(shell::IAlert* alert) = 0;
  virtual void setPlayerId(const std::string& id) = 0;
  virtual void setNickName(const std::string& name) = 0;
  virtual void setRoleId(int id) = 0;
  virtual void setPlayerRoleId(int id) = 0;
  virtual void setWarData(std::shared_ptr<WarData> report) = 0;
  virtual void setWarIcon(platform::BitmapPtr icon) = 0;
  virtual void setBackground(platform::BitmapDataPtr picture) = 0;
  virtual void setWarResources(launcher::FilePtr library) = 0;
  virtual void setRoleBitmapDatas(std::shared_ptr<IBattleOwner::RoleBitmapDatas> table) = 0;
  virtual void setAssetsUrl(const std::string& url) = 0;
  virtual void setIconsUrl(const std::string& url) = 0;
  virtual const std::string& iconsUrl() const = 0;
  virtual void setGoodsIconUrl(const std::string& url) = 0;
  virtual const std::string& goodsIconUrl() const = 0;
  virtual void setReportUrl(const std::string& url) = 0;
  // The battle's end calls onClose and shows no panel.
  virtual void setAutoClose(bool on) = 0;
  virtual void setCopyReportEnabled(bool on) = 0;
  virtual void setOnSendChat(SendChat callback) = 0;
  virtual void setOnCopy(std::function<void()> callback) = 0;
  virtual void setOnClose(Outcome callback) = 0;
  virtual void setOnWin(std::function<void()> callback) = 0;
  virtual void setSportReportUrl(const std::string& url) = 0;
  // The sport panel's award line; "" shows an empty line.
  virtual void setSportAwardText(const std::string& html) = 0;
  virtual void setAutoCampWar(bool on) = 0;

  virtual void init() = 0;
  virtual void replay() = 0;
  virtual void close(bool flag = true) = 0;
  virtual void reposition(int minW, int minH, int maxW, int maxH, platform::Point clip) = 0;
};

}  // namespace battle
