/*
 * Declares the panel as a screen that holds no game rules: its controller pushes records in
 * through the update methods and hears of taps through the callbacks it has set.
 * RoleDetailInfoView creates it, gives it the tip and the callbacks once, then puts content() on
 * the popup layer and feeds it. The current mode and the selected pet are state of the panel
 * itself, and petPageShown() lets the controller ask about the mode before it redraws a pet.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "role/IRoleDetailInfo.h"

namespace shell {
class PageContainer;
}
namespace ui {
class Button;
class DialogBox;
}  // namespace ui

namespace role {

// Held through shared_ptr alone here, so the names are enough; PetInfoExt needs its full
// definition because its nested types appear in the signatures below.
class RoleInfoExt;
class RoleTeamItem;

// The character panel, the symbol "RoleDetailInfo" of the movie "RoleDetailInfo": the frame
// `_Win` with its title and close button, the back button `_back`, the team strip of twelve
// items in pages of five, the player page, the pet page and the figure layer. It shows either
// the strip or one page and routes taps to its controller's callbacks.
class RoleDetailInfo : public core::TitleWindow, public IRoleDetailInfo {
 public:
  // RoleDetailInfoView::ASSET carries the same text and is what gets loaded before the panel is
  // created, so the two must change together.
  static constexpr const char* ASSET = "RoleDetailInfo";
  static constexpr int MAX_AVATER_NUM_PER_PAGE = 12;
  // Twelve items in pages of five make three pages: 5, 5 and 2.
  static constexpr int STRIP_COLUMNS = 5;
  // Where the strip stands in the frame, and its gaps.
  static constexpr double STRIP_X = 40;
  static constexpr double STRIP_Y = 80;
  static constexpr int STRIP_GAP = 12;
  static constexpr const char* TITLE_STRIP = "人物列表";
  static constexpr const char* TITLE_PLAYER = "人物";
  static constexpr const char* TITLE_PET = "宠物";
  static constexpr const char* PET_FLY_FREE = "免费宠物飞升";
  static constexpr const char* PET_FLY = "宠物飞升";

  // A single value, so the strip and a page can't both count as shown.
  enum class Mode { Strip, Player, Pet };

  RoleDetailInfo();
  ~RoleDetailInfo() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setTip(shell::ITip* tip) override;
  // Like the other inline setters, this replaces the callback held before; an empty one clears it.
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setReadMode(bool on) override;
  void setOnRemove(PetCallback callback) override { m_onRemove = std::move(callback); }
  void setOnShow(PetCallback callback) override { m_onShow = std::move(callback); }
  // The callback receives the pet's guid and a function to call on completion.
  void setOnDistribute(DistributeCallback callback) override {
    m_onDistribute = std::move(callback);
  }
  void setOnBatchDistribute(PointBox::OkCallback callback) override;
  void setOnClean(RefreshBox::OkCallback callback) override;
  void setOnShowRoleInfo(TeamCallback callback) override { m_onShowRoleInfo = std::move(callback); }
  void setOnOpenGrid(IndexCallback callback) override { m_onOpenGrid = std::move(callback); }
  void setGrowPointDistributeVisible(bool on) override;
  void setOnUpLevelLingShi(PetInfoExt::UpLevelCallback callback) override;
  void setOnGotoMosaic(Callback callback) override;
  std::vector<std::shared_ptr<items::IBox>> boxList() const override;
  platform::SpritePtr bodyCanvas() const override { return m_bodyCanvas; }
  // The count includes the player's own strip item, so the view passes the number of pet slots
  // plus one.
  void updateOpenGridSize(int count) override;
  void updatGrowPoint(std::int32_t points) override;
  // Does nothing: the team reaches this panel through updateTeams().
  void updateRoleIconList(const std::vector<RoleTeamEntry>&) override {}
  // The view passes true with the player's record and false with a pet's.
  void updateRoleInfo(const character::PlayerRoleInfo* info, bool showDefault = true) override;
  void updateLingShiList(PetInfoExt::HoleMap holes) override;
  void renderCurrPetLingShi(const std::string& petId) override;
  void enabeldHole(bool on) override;
  void visibleBtnMosaic(bool on) override;
  void setOnClickTeamRole(TeamCallback callback) override;
  // A picture belongs to the entry at the same index. The view keeps pictures for reuse, so there
  // may be more pictures than entries.
  void updateTeams(const std::vector<platform::DisplayObjectPtr>& pictures,
                   const std::vector<RoleTeamEntry>& entries) override;
  void setOnPetFly(PetCallback callback) override { m_onPetFly = std::move(callback); }
  void updatePetFlyLeftFreeNum(int count) override;
  void updatePetFlyLeftNum(int count) override;
  void setCanUsePetFly(bool on) override;
  void selectIcon(int, bool = true) override {}
  // The view skips its redraw on a pet update while this is false.
  bool petPageShown() const override { return m_mode == Mode::Pet; }

  Mode mode() const { return m_mode; }
  const std::string& selectedPetId() const { return m_petId; }
  const std::shared_ptr<RoleInfoExt>& roleInfo() const { return m_roleInfo; }
  const std::shared_ptr<PetInfoExt>& petInfo() const { return m_petInfo; }
  const std::vector<std::shared_ptr<RoleTeamItem>>& teamItems() const { return m_items; }
  const std::shared_ptr<shell::PageContainer>& strip() const { return m_strip; }
  std::string title() const;
  bool readMode() const { return m_readMode; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void listenTaps();
  void stripMode();
  void attach(const platform::DisplayObjectPtr& page, bool on);
  void setTitle(const std::string& title);

  std::shared_ptr<RoleInfoExt> m_roleInfo;
  std::shared_ptr<PetInfoExt> m_petInfo;
  std::shared_ptr<ui::DialogBox> m_win;
  std::shared_ptr<ui::Button> m_back;
  platform::DisplayObjectPtr m_remove;
  platform::DisplayObjectPtr m_show;
  std::shared_ptr<shell::PageContainer> m_strip;
  std::vector<std::shared_ptr<RoleTeamItem>> m_items;
  platform::SpritePtr m_bodyCanvas;
  // Mutable so that the const content() may assign it.
  mutable platform::DisplayObjectContainerPtr m_content;
  Mode m_mode = Mode::Strip;
  std::string m_petId;
  std::string m_petName;
  bool m_readMode = false;
  // Not owned: the view hands in the address of its tip, which has to outlive its use here.
  shell::ITip* m_tip = nullptr;
  Callback m_onClose;
  PetCallback m_onRemove;
  PetCallback m_onShow;
  DistributeCallback m_onDistribute;
  TeamCallback m_onShowRoleInfo;
  IndexCallback m_onOpenGrid;
  PetCallback m_onPetFly;
  // Declared last and so destroyed first, while the parts declared above still exist.
  platform::ListenerScope m_listeners;
};

}  // namespace role
