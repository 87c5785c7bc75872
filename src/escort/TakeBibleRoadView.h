#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "escort/TakeBibleData.h"
#include "platform/core/ListenerScope.h"

namespace escort {

namespace road {
class TakeBibleRoad;
}  // namespace road

// The escort road window's controller: asks for the road, builds the road display and feeds it
// the model, answers its clicks with checks, confirmations and requests, and hands the report
// of its own rob to the escort battle launcher. A rob that no report follows (a refusal, or
// 30 s of silence) frees the launcher and the scene's item tips again.
class TakeBibleRoadView : public core::SubView {
 public:
  static constexpr const char* ASSET = "TakeBibleRoad";
  static constexpr std::int64_t REPORT_WAIT_MS = 30000;
  static constexpr int SPEED_UP_VIP = 2;
  static constexpr int SPEED_UP_PRICE = 100;
  static constexpr const char* SPEED_UP_CONFIRM = "是否花费100元宝加速全程?";

  TakeBibleRoadView();
  ~TakeBibleRoadView() override;

  void show() override;
  void close() override;
  void clear() override {}

  // The sentence of a finished escort: shown at once, or held while a rob battle is pending or
  // on screen; every held sentence shows, in order, when it closes.
  void rewardTip(const std::string& text);
  const std::string& rewardTip() const { return m_lastRewardTip; }
  void renderCoins(std::int64_t value);
  void renderIngot(std::int64_t value);
  void reposition(bool all = true);
  // The server refused the rob: nothing more will come for it.
  void refused();

  const std::shared_ptr<road::TakeBibleRoad>& layout() const { return _takeBibleRoad; }
  bool isShowBaiMa() const { return _isShowBaiMa; }
  bool robPending() const { return m_awaitingReport; }

 private:
  void openCallback();
  void build();
  void wire();
  void onPush();
  void onRob(const TakeBibleInfoPtr& record, const std::string& guid, bool isMine, int robsLeft);
  void rob();
  void onReport();
  void onSpeedUp();
  void onPlayerData(const std::string& guid);
  void onQuit();
  // Ends a pending rob: the launcher's mark, the scene's item tips and the wait.
  void release();
  void showHeldRewards();
  std::string ownId() const;

  std::shared_ptr<road::TakeBibleRoad> _takeBibleRoad;
  std::string _robId = "0";
  TakeBibleInfoPtr _playerData;
  TakeBibleInfoPtr _robData;
  bool _isShowBaiMa = true;
  std::vector<std::string> _rewardTip;
  std::string m_lastRewardTip;
  bool _isClose = false;
  bool m_awaitingReport = false;
  bool m_listenersMade = false;
  core::DataListener m_openListener;
  core::DataListener m_pushListener;
  core::DataListener m_reportListener;
  platform::ListenerScope m_wait;
};

}  // namespace escort
