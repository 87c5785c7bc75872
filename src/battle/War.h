#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/FrameScheduler.h"
#include "battle/IBattleOwner.h"
#include "battle/IWar.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Sprite.h"
#include "platform/system/declarations.h"

namespace battle {

class Battle;
class WarReport;
class WarSportReport;

// The battle window: the scene (background, edge strips, icon), the playback engine driven by
// the window's frame scheduler, the view-result button, and at the battle's end the win,
// lose or sport panel, or for auto-closing kinds the outcome at once. Designed for 800 × 480
// and scaled to the device at init. A fault that stops the battle (a library without a
// listed class, a unit without picture data) shows its message and ends the battle as lost.
// Make it with std::make_shared.
class War : public platform::Sprite, public IWar, public IBattleOwner {
 public:
  static constexpr int WIDTH = 800;
  static constexpr int HEIGHT = 480;
  static constexpr int START_DELAY = 20;
  // The stage's bottom stands this far above the screen's bottom (before the report's offset).
  static constexpr int STAGE_BOTTOM = 60;

  // `clipboard` takes the share address; it outlives the window.
  War(platform::Loop& loop, platform::Clipboard& clipboard);
  ~War() override;

  // --- IWar
  platform::DisplayObjectContainerPtr content() const override;
  void setIsAdvancedTester(bool on) override { m_advancedTester = on; }
  void setInGame(bool on) override { m_inGame = on; }
  void setIsStrategy(bool on) override { m_strategy = on; }
  void setWarType(const std::string& kind) override { m_warType = kind; }
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void setAlert(shell::IAlert* alert) override { m_alert = alert; }
  void setPlayerId(const std::string& id) override { m_playerId = id; }
  void setNickName(const std::string& name) override { m_nickName = name; }
  void setRoleId(int id) override { m_roleId = id; }
  void setPlayerRoleId(int id) override { m_playerRoleId = id; }
  void setWarData(std::shared_ptr<WarData> report) override { m_warData = std::move(report); }
  void setWarIcon(platform::BitmapPtr icon) override { m_icon = std::move(icon); }
  void setBackground(platform::BitmapDataPtr picture) override;
  void setWarResources(launcher::FilePtr library) override;
  void setRoleBitmapDatas(std::shared_ptr<RoleBitmapDatas> table) override;
  void setAssetsUrl(const std::string& url) override { m_assetsUrl = url; }
  void setIconsUrl(const std::string& url) override { m_iconsUrl = url; }
  const std::string& iconsUrl() const override { return m_iconsUrl; }
  void setGoodsIconUrl(const std::string& url) override { m_goodsIconUrl = url; }
  const std::string& goodsIconUrl() const override { return m_goodsIconUrl; }
  void setReportUrl(const std::string& url) override { m_reportUrl = url; }
  void setAutoClose(bool on) override { m_autoClose = on; }
  void setCopyReportEnabled(bool on) override { m_copyReportEnabled = on; }
  void setOnSendChat(SendChat callback) override { m_onSendChat = std::move(callback); }
  void setOnCopy(std::function<void()> callback) override { m_onCopy = std::move(callback); }
  void setOnClose(Outcome callback) override { m_onClose = std::move(callback); }
  void setOnWin(std::function<void()> callback) override { m_onWin = std::move(callback); }
  void setSportReportUrl(const std::string& url) override { m_sportReportUrl = url; }
  void setSportAwardText(const std::string& html) override { m_sportAwardText = html; }
  void setAutoCampWar(bool on) override { m_autoCampWar = on; }
  void init() override;
  void replay() override;
  void close(bool flag = true) override;
  void reposition(int, int, int, int, platform::Point) override {}

  // --- IBattleOwner
  void delay(int frames, Callback callback) override;
  void addFrameProcess(FrameScheduler::Key key, Callback callback) override;
  void removeFrameProcess(const FrameScheduler::Key& key) override;
  void battleFinish(Battle& stage) override;
  void showResultButton(bool show) override;
  void confirm(const std::string& text, Callback callback = {}) override;
  bool clearing() const override { return m_clearing; }
  bool bothPlayer() const override;
  std::string playerId() const override { return m_playerId; }
  const RoleBitmapDatas& roleBitmapDatas() const override;
  const EffectBitmapDatas& effectBitmapDatas() const override { return m_effects; }
  shell::ITip* tip() const override { return m_tip; }
  bool isAdvancedTester() const override { return m_advancedTester; }
  platform::DisplayObjectContainer& display() override { return *this; }

  // --- The window
  // The teardown; a second call finds nothing left to undo.
  void clear();
  // Puts the share address on the clipboard, then calls onCopy.
  void copyReport();
  // The battle's end with its outcome: the auto close, the sport panel, or once per run the
  // win or lose panel.
  void allFinish(bool win);

  const std::string& warType() const { return m_warType; }
  const std::shared_ptr<WarData>& warData() const { return m_warData; }
  const std::string& nickName() const { return m_nickName; }
  int roleId() const { return m_roleId; }
  const std::shared_ptr<Battle>& stage() const { return m_stage; }
  const platform::SpritePtr& resultLayer() const { return m_resultLayer; }
  const platform::DisplayObjectPtr& resultButton() const { return m_resultButton; }
  const std::shared_ptr<WarReport>& winPanel() const { return m_winPanel; }
  const platform::DisplayObjectContainerPtr& losePanel() const { return m_losePanel; }
  const std::shared_ptr<WarSportReport>& sportPanel() const { return m_sportPanel; }
  const std::string& sportAwardText() const { return m_sportAwardText; }
  const FrameScheduler& scheduler() const { return m_scheduler; }

 private:
  // Binds the library's slots and makes the effect table; false when a slot's class is missing.
  bool initResource();
  void initBattle(int depth = -1);
  // Ends a battle that cannot go on: the message, then the outcome false.
  void fail(const std::string& message);
  void coverResultLayer(const platform::DisplayObjectPtr& panel);
  void uncoverResultLayer();
  void warWin();
  void warLose();
  void removeLosePanel();
  void showSportReport(bool win);
  void buildSportReport(bool win);
  void onContinueWar(platform::Event& event);
  void leave(bool win);
  bool heroMission() const;

  platform::Loop& m_loop;
  platform::Clipboard& m_clipboard;
  FrameScheduler m_scheduler;
  std::string m_warType;
  std::string m_playerId;
  std::string m_nickName;
  int m_roleId = 0;
  int m_playerRoleId = 0;
  std::shared_ptr<WarData> m_warData;  // the launcher's
  platform::BitmapPtr m_icon;          // the launcher's
  platform::BitmapPtr m_background;    // wraps the launcher's picture
  platform::BitmapPtr m_edgeUp;
  platform::BitmapPtr m_edgeDown;
  launcher::FilePtr m_library;
  std::shared_ptr<RoleBitmapDatas> m_roleBitmapDatas;  // the launcher's
  EffectBitmapDatas m_effects;
  std::string m_assetsUrl;
  std::string m_iconsUrl;
  std::string m_goodsIconUrl;
  std::string m_reportUrl;
  std::string m_sportReportUrl;
  std::string m_sportAwardText;
  shell::ITip* m_tip = nullptr;      // lives for the run
  shell::IAlert* m_alert = nullptr;  // lives for the run
  bool m_advancedTester = false;
  bool m_inGame = true;
  bool m_strategy = false;
  bool m_autoClose = false;
  bool m_copyReportEnabled = true;
  bool m_autoCampWar = false;
  bool m_clearing = false;
  bool m_reportShown = false;
  int m_stageCount = 0;
  int m_finishCount = 0;
  SendChat m_onSendChat;
  std::function<void()> m_onCopy;
  Outcome m_onClose;
  std::function<void()> m_onWin;
  std::shared_ptr<Battle> m_stage;
  platform::SpritePtr m_resultLayer;
  platform::DisplayObjectPtr m_resultButton;
  std::shared_ptr<WarReport> m_winPanel;
  platform::DisplayObjectContainerPtr m_losePanel;
  std::shared_ptr<WarSportReport> m_sportPanel;
  launcher::FilePtr m_sportMovie;
  platform::ListenerScope m_resultLayerClick;
  platform::ListenerScope m_loseListeners;
  platform::ListenerScope m_listeners;
};

}  // namespace battle
