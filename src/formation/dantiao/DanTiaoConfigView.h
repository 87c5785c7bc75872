#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace formation::dantiao {

class IDanTiaoConfig;

// The duel's line-up window: opens beside the duel window, asks for the formation skills,
// turns each drag into one line-up request and redraws from the duel model after the
// replies, also those that other windows caused.
class DanTiaoConfigView : public core::SubView {
 public:
  DanTiaoConfigView();
  ~DanTiaoConfigView() override;

  // Opens only while the duel window is on stage.
  void show() override;
  // Takes the window off the layer; the layout stays for the next opening.
  void close() override;
  void clear() override {}
  void reposition(bool all = true);
  // The pet list, the slots and the strength from the model.
  void updateConfig();

  const std::shared_ptr<IDanTiaoConfig>& layout() const { return _config; }

 private:
  void render();
  void changePosition(const std::string& fromId, int from, int to, int kind);
  void setDanTiaoCallback();
  void updateSkillList();
  void drawSkills();
  void openGridCallback();

  std::shared_ptr<IDanTiaoConfig> _config;
  core::DataListener m_lineUpListener;
  core::DataListener m_skillListener;
  core::DataListener m_openGridListener;
};

}  // namespace formation::dantiao
