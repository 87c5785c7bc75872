#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace formation {

class Deploy;
class DeployData;

// The formation window's controller: opens the window once a formation is known, sends the
// formation requests for the window's gestures with their checks and confirmations, and
// draws the window again from the model when the replies arrive. The window is made anew at
// every opening and dropped, with its asset movie, at every closing.
class DeployView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Deploy";
  // The glyph level from which a skill has no higher level.
  static constexpr int GLYPH_LEVEL_MAX = 10;

  DeployView();
  ~DeployView() override;

  // Asks for the formation list, then opens the window on the active formation.
  void show() override;
  void close() override;
  // Tears the window down and unloads its asset movie.
  void clear() override;
  // Learns (flag 0) or upgrades (flag 1) a formation skill after the checks and a yes.
  void operateSkill(int flag, int skillId);

  // The next opening shows the skill tab; that opening clears it.
  bool defautShowSkillTab = false;

  // The window while it is on screen; null otherwise.
  const std::shared_ptr<Deploy>& layoutObject() const { return _deploy; }

 private:
  void makeListeners();
  DeployData& model() const;
  bool hasOpen() const;
  void getDeployListCallback();
  void render();

  void active();
  void takeOff();
  void upgrade();
  void changeDeploy(const std::string& fromUid, int fromIndex, const std::string& toUid,
                    int toIndex, int flag);
  void selectDeploy(int index);
  void takeOffMainRole();
  void addToDeploy(const std::string& uid, bool isPlayer);
  void checkHighlight(bool isPlayer);
  void confirmSkill(int skillId, int sentId, const char* verb, const std::string& name);

  // --- Refresh paths
  void updateDeployData();
  void setDeployCallback();
  void exchangeDeployCallback();
  void getSkillListCallback();
  void activeCallback();
  // The carried-pet count and cap, counted over the active or the viewed formation.
  void updateTakeInfo(bool viewed);

  std::shared_ptr<Deploy> _deploy;
  // The formation whose activation was asked for; -1 when none waits.
  int m_activating = -1;
  core::DataListener m_listStep;
  core::DataListener m_listRefresh;
  core::DataListener m_slotRefresh;
  core::DataListener m_exchangeRefresh;
  core::DataListener m_skillRefresh;
  core::DataListener m_activeRefresh;
};

}  // namespace formation
