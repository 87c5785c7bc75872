#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "role/IRoleInfo.h"

namespace crafting {
class Holes;
}
namespace ui {
class Button;
class Label;
class ProgressBar;
}  // namespace ui

namespace role {

class MCRoleIcon;

// The pet window's layout, the symbol "RoleDetailInfo" of the movie "RoleInfo": a pet's record
// with its tip areas, ten slot frames (`_l0` to `_l9`, each with its lock mark `_locker`) under
// the pet icons, the count `_petNum`, two tabs, the five pet buttons, the mosaic button and the
// stone holes in place of `_McHoles`. The icons and the two growth-point dialogs come from the
// movie "RoleDetailInfo". It holds the selected pet and reports every gesture through its
// callbacks.
class RoleInfo : public core::TitleWindow, public IRoleInfo {
 public:
  static constexpr const char* ASSET = "RoleInfo";
  static constexpr int SLOTS = 10;
  static constexpr int COLUMNS = 2;
  // The first icon place and the distance between places (the 56-unit icon and 4).
  static constexpr double ICON_X = 14;
  static constexpr double ICON_Y = 40;
  static constexpr double ICON_STEP = 60;
  // Where the figure layer stands in the symbol.
  static constexpr double BODY_X = 260;
  static constexpr double BODY_Y = 300;
  static constexpr const char* PET_COUNT = "宠物数量：";

  RoleInfo();
  ~RoleInfo() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  platform::SpritePtr bodyCanvas() const override { return m_bodyCanvas; }
  void setTip(shell::ITip* tip) override;
  void setReadMode(bool on) override { m_readOnly = on; }
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnRemove(PetCallback callback) override { m_onRemove = std::move(callback); }
  void setOnShow(PetCallback callback) override { m_onShow = std::move(callback); }
  void setOnDistribute(DistributeCallback callback) override {
    m_onDistribute = std::move(callback);
  }
  void setOnBatchDistribute(PointBox::OkCallback callback) override;
  void setOnClean(RefreshBox::OkCallback callback) override;
  void setOnShowRoleInfo(PetCallback callback) override { m_onShowRoleInfo = std::move(callback); }
  void setOnShowMainRole(Callback callback) override { m_onShowMainRole = std::move(callback); }
  void setOnOpenGrid(IndexCallback callback) override { m_onOpenGrid = std::move(callback); }
  void focus(int tab) override;
  void setGrowPointDistributeVisible(bool on) override;
  void updateOpenGridSize(int count) override;
  void updateRoleInfo(const character::PlayerRoleInfo* info, bool selectFirst = false) override;
  void updatGrowPoint(std::int32_t points) override;
  void updateRoleIconList(const std::vector<IconEntry>& entries) override;
  void setOnUpLevelLingShi(PetInfoExt::UpLevelCallback callback) override {
    m_onUpLevelLingShi = std::move(callback);
  }
  void updateLingShiList(PetInfoExt::HoleMap holes) override { m_lingShiList = std::move(holes); }
  void renderCurrPetLingShi(const std::string& petId) override;
  void setOnGotoMosaic(Callback callback) override { m_onGotoMosaic = std::move(callback); }
  void enabeldHole(bool on) override;
  void clear() {}
  void onUpLevelBtnClick(int hole, int stoneTableId);

  const std::string& selectedPetId() const { return m_selectPetGuid; }
  const std::vector<std::shared_ptr<MCRoleIcon>>& icons() const { return m_iconList; }
  const std::array<platform::SpritePtr, SLOTS>& slotFrames() const { return m_lockGridList; }
  const std::shared_ptr<crafting::Holes>& holes() const { return m_holes; }
  const std::shared_ptr<PointBox>& pointBox() const { return m_box; }
  const std::shared_ptr<RefreshBox>& refreshBox() const { return m_refreshBox; }
  int petSize() const { return m_petSize; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void buildTabs();
  void buildSlots();
  void buildDialogs();
  void buildHoles();
  void listenButtons();
  void select(std::size_t index);
  void openDialog(core::BaseSpritePane& dialog);
  std::shared_ptr<MCRoleIcon> makeIcon(std::size_t index);

  std::vector<std::shared_ptr<MCRoleIcon>> m_iconList;
  std::array<platform::SpritePtr, SLOTS> m_lockGridList;
  platform::SpritePtr m_bodyCanvas;
  platform::MovieClipPtr m_tab0;
  platform::MovieClipPtr m_tab1;
  std::shared_ptr<ui::Button> m_remove;
  std::shared_ptr<ui::Button> m_show;
  std::shared_ptr<ui::Button> m_distribute;
  std::shared_ptr<ui::Button> m_batchDistribute;
  std::shared_ptr<ui::Button> m_clean;
  std::shared_ptr<ui::Button> m_btnMosaic;
  std::shared_ptr<ui::Label> m_petNum;
  platform::TextFieldPtr m_roleName;
  std::shared_ptr<ui::ProgressBar> m_health;
  std::shared_ptr<ui::ProgressBar> m_exp;
  std::shared_ptr<ui::ProgressBar> m_grow;
  std::shared_ptr<PointBox> m_box;
  std::shared_ptr<RefreshBox> m_refreshBox;
  std::shared_ptr<crafting::Holes> m_holes;
  std::optional<PetInfoExt::HoleMap> m_lingShiList;
  shell::ITip* m_tip = nullptr;
  int m_petSize = 0;
  std::int32_t m_leftGrowPoint = 0;
  bool m_readOnly = false;
  std::string m_selectPetGuid;
  std::string m_selectPetName;
  Callback m_onClose;
  PetCallback m_onRemove;
  PetCallback m_onShow;
  DistributeCallback m_onDistribute;
  PetCallback m_onShowRoleInfo;
  Callback m_onShowMainRole;
  IndexCallback m_onOpenGrid;
  PetInfoExt::UpLevelCallback m_onUpLevelLingShi;
  Callback m_onGotoMosaic;
  platform::ListenerScope m_listeners;
};

}  // namespace role
