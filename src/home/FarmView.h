#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "home/FarmController.h"
#include "home/FieldInfo.h"

namespace home {

class Farm;

// The farm window: the own farm or a friend's as the farm model holds it. It enters a farm
// with ENTER_HOME, unlocks (asking with the price), plants through the seed window, reaps all,
// steals all and picks friends from its friend panel. Its hearing of the farm, friend and
// detail records and of the yield results is made once and stays for the run; the layout is
// made when the window opens and dropped when it closes.
class FarmView : public core::SubView {
 public:
  static constexpr int GAME_REQUEST_PLOUGH = 0;
  static constexpr int GAME_REQUEST_UNLOCK_FIELD = 1;
  static constexpr int GAME_REQUEST_PLANT_CROP = 2;
  static constexpr int GAME_REQUEST_PRAY_EARTH_GOD = 3;
  static constexpr int GAME_REQUEST_FORCE_REAP = 4;
  static constexpr int GAME_REQUEST_REAP_SINGLE = 5;
  static constexpr int GAME_REQUEST_REAP_ALL = 6;
  static constexpr int GAME_REQUEST_STEAL_SINGLE = 7;
  static constexpr int GAME_REQUEST_STEAL_ALL = 8;
  static constexpr int GAME_REQUEST_CLEAR_ALL_EXCEPTION = 9;
  static constexpr std::int64_t GUIDE_DELAY_MS = 200;

  FarmView();
  ~FarmView() override;

  // Keeps the owner and shows the farm of that owner.
  void requestEnterFarm(const std::string& guid);
  // Opens the window and enters the remembered farm, or the own one.
  void show() override;
  void close() override;
  void clear() override;
  // Redraws from the farm model; nothing without a layout.
  void update();
  void upateFriend();
  // The friend tool bar's watering glow, kept for a layout made later.
  void isCanTree(bool flag);

  int seedField() const { return m_seedField; }
  const std::shared_ptr<Farm>& layoutObject() const { return m_layout; }

  // --- The layout's handlers
  void onFieldClik(const FieldInfoPtr& field);
  void onSeedItemClick(const FarmController::SeedEntry& entry);
  void onSelectedFriend(const chat::FriendInfoPtr& entry);
  void onBack();

 private:
  void render();
  // FARM_ACTION operation with its parameters.
  void sendAction(int operation, const std::vector<int>& parameters);
  void requestUnlock(int fieldId);
  void onWater();
  void onYield();
  void refreshBeads();

  std::shared_ptr<Farm> m_layout;
  std::string m_ownerGuid;
  int m_seedField = -1;
  bool m_canTree = false;
  core::DataListener m_onFarm;
  core::DataListener m_onFriends;
  core::DataListener m_onDetail;
  core::DataListener m_onYield;
  platform::ListenerScope m_delays;
};

}  // namespace home
