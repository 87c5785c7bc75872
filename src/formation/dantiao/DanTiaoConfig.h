#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "formation/SkillTipContent.h"
#include "formation/dantiao/IDanTiaoConfig.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace formation::dantiao {

class IconBase;
class PetGrid;
class PetIcon;
class SkillIcon;

// The duel's line-up window (symbol "DanTiaoConfig"): the carried pets in two columns, eight
// line-up slots with a pet place and a skill place each, the eight formation skills with
// their tips, and the strength. Pets and skills are dragged from the lists onto the slots,
// between slots and off them; it draws only what its controller hands it.
class DanTiaoConfig : public core::TitleWindow, public IDanTiaoConfig {
 public:
  static constexpr int PET_TYPE = 0;
  static constexpr int SKILL_TYPE = 1;
  static constexpr int SLOTS = 8;

  struct SlotRecord {
    std::shared_ptr<PetGrid> mc;
    std::optional<DanTiaoData::PetRef> player;
    std::optional<DanTiaoData::SkillRef> skill;
    std::string playerId;
    int skillId = -1;
  };
  // A slot's drag copies and the id dragged out of it.
  struct TempGrid {
    std::shared_ptr<PetIcon> pet;
    std::shared_ptr<SkillIcon> skill;
    std::string id;
  };
  struct ListEntry {
    std::shared_ptr<IconBase> mc;
    std::string id;
    bool take = false;
    bool learned = true;
    platform::Point home;
    platform::ListenerScope hooks;  // its press and hover handlers
  };

  DanTiaoConfig();
  ~DanTiaoConfig() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { _onClose = std::move(callback); }
  void setTip(shell::ITip* tip) override { _tip = tip; }
  void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                  platform::Point clip) override;
  void updateDanTiaoConfigInfo(const DanTiaoData::LineUp& list, std::int64_t strength) override;
  void updatePetList(const std::vector<DanTiaoData::PetEntry>& list) override;
  void updateSkillList(const std::vector<DanTiaoData::SkillEntry>& list) override;
  void setOnChangePosition(ChangePosition callback) override {
    _onChangePosition = std::move(callback);
  }
  void setOpenGridIndex(int index) override;

  const std::array<SlotRecord, SLOTS>& petGridList() const { return _petGridList; }
  const std::vector<ListEntry>& petMCList() const { return _petMCList; }
  const std::vector<ListEntry>& skillMCList() const { return _skillMCList; }
  const std::array<std::shared_ptr<PetIcon>, SLOTS>& petBackList() const { return _petBackList; }
  const platform::SpritePtr& skillTip() const { return _skillTip.sprite(); }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void raise(const std::string& fromId, int from, const std::string& toId, int to, int kind);
  void onListDown(int kind, std::size_t index);
  void onListUp(int kind, std::size_t index, const platform::Point& at);
  void onSlotDown(int slot, int kind);
  void onSlotMove(const platform::Point& at);
  void onSlotUp(const platform::Point& at);
  void onSlotDoubleClick(int slot, int kind);
  void fillSkillTip(std::size_t index);
  IconBase& place(int slot, int kind) const;
  IconBase& dragCopy(int slot, int kind) const;

  mutable platform::DisplayObjectContainerPtr m_content;  // the wrapper, made on first use
  std::shared_ptr<ui::Label> _petAllStrength;
  std::shared_ptr<ui::Button> _ok;
  std::shared_ptr<ui::Button> _takeOff;
  std::array<SlotRecord, SLOTS> _petGridList;
  std::array<TempGrid, SLOTS> _tempGridList;
  std::vector<ListEntry> _petMCList;
  std::vector<ListEntry> _skillMCList;
  std::array<std::shared_ptr<PetIcon>, SLOTS> _petBackList;
  SkillTipContent _skillTip;
  IconBase* currentIcon = nullptr;  // the drag copy in use
  int m_dragSlot = -1;
  int m_dragKind = PET_TYPE;
  bool _mouseDown = false;
  shell::ITip* _tip = nullptr;  // the hover-tip service, lives for the run
  std::function<void()> _onClose;
  ChangePosition _onChangePosition;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_listListeners;
  platform::ListenerScope m_dragListeners;
};

}  // namespace formation::dantiao
