/*
 * Shows formation data handed to the window and reports what the user does with it. Data comes in
 * through the update methods as DeployData values, and choices go out through replaceable
 * callbacks, so DeployData supplies just types and counts here. The slots, icons and clips are
 * kept beside the ids they show, and one Drag record holds the state that the press, move and drop
 * methods share. The accessors hand a controller direct references to the parts, which must have
 * been built first.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "formation/DeployButton.h"
#include "formation/DeployGrid.h"
#include "formation/DeployPlayerIcon.h"
#include "formation/DeploySkillIcon.h"
#include "formation/IDeploy.h"
#include "formation/SkillTipContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {
class PageContainer;
}

namespace formation {

// The formation window, the symbol "Deploy" of the "Deploy" movie: the formation buttons with
// the selected formation's description, Activate and Upgrade; the nine slots; the units tab
// (six units to a page) and the skills tab (eight skills with their learn or upgrade clips);
// the carried-pets count. Units and skills go onto slots, between slots and off them by drag
// and drop and by double-click.
class Deploy : public core::TitleWindow, public IDeploy {
 public:
  static constexpr const char* ASSET = "Deploy";
  // Names both a tab and a kind of drag: m_tab and Drag::kind start from this value.
  static constexpr int PLAYER_DEPLOY = 0;
  static constexpr int SKILL_DEPLOY = 1;
  // Sections of the skill tip.
  static constexpr int SkillTipSize = SkillTipContent::SkillTipSize;
  static constexpr int SLOT_COUNT = DeployData::SLOT_COUNT;
  static constexpr int SKILL_PLACES = DeployData::SKILL_COUNT;
  static constexpr int PAGE_ROWS = 3;
  static constexpr int PAGE_COLUMNS = 2;
  // Three rows of two columns give 6 units, so a seventh unit begins a second page.
  static constexpr int PAGE_SIZE = PAGE_ROWS * PAGE_COLUMNS;
  // Delay between a press on a list skill and its tip.
  static constexpr int SKILL_TIP_DELAY_MS = 100;

  Deploy();
  ~Deploy() override;

  // The symbol in a wrapper that reports the design screen scaled to the real one.
  platform::DisplayObjectContainerPtr content() const override;

  void setTip(shell::ITip* tip) override;
  // The callback is moved into its member and replaces the previous one, so a single handler is
  // held at a time.
  void setOnActive(Callback callback) override { m_onActive = std::move(callback); }
  void setOnTakeOff(Callback callback) override { m_onTakeOff = std::move(callback); }
  void setOnUpgrade(Callback callback) override { m_onUpgrade = std::move(callback); }
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnTakeOffMainRole(Callback callback) override {
    m_onTakeOffMainRole = std::move(callback);
  }
  void setOnChangeDeploy(ChangeDeploy callback) override {
    m_onChangeDeploy = std::move(callback);
  }
  void setOnSelectDeploy(std::function<void(int)> callback) override {
    m_onSelectDeploy = std::move(callback);
  }
  void setOnAddToDeploy(std::function<void(const std::string&, bool)> callback) override {
    m_onAddToDeploy = std::move(callback);
  }
  void setOnCheckHighlight(std::function<void(bool)> callback) override {
    m_onCheckHighlight = std::move(callback);
  }
  void setOnOperateSkill(std::function<void(int, int)> callback) override {
    m_onOperateSkill = std::move(callback);
  }

  void updatePlayerList(const std::vector<DeployData::TeamEntry>& units) override;
  void updateSkillList(const std::vector<DeployData::SkillEntry>& skills) override;
  void updateDeployList(const std::vector<DeployData::Formation>& formations) override;
  // Takes a pointer because there may be no slots to show: DeployData::getGridInfoByIndex returns
  // null for an index outside its list. Otherwise the pointer leads into the data's own list, not
  // to a copy.
  void updateDeployInfo(const DeployData::SlotList* slots) override;
  void hightlightGrid(int index, bool isPlayer = true) override;
  void updateTakeNum(int num, int numMax) override;
  void updateTakeTip(const std::optional<std::string>& str) override;
  void updateTakeInfo(const std::string& str) override;
  void showActiveSuccess() override;
  void clear() override;
  void setCurrTab(int tab) override;

  // --- What the window shows, for its controller's guide and checks
  int currTab() const { return m_tab; }
  int currentDeployIndex() const { return _currentDeployIndex; }
  // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it as for
  // one past the end. The entry's pointer is then dereferenced without a test, so the grid must
  // exist.
  DeployGrid& grid(int index) { return *m_slots.at(index).grid; }
  std::size_t unitCount() const { return m_units.size(); }
  DeployPlayerIcon& unitIcon(int index) { return *m_units.at(index).icon; }
  DeploySkillIcon& skillIcon(int index) { return *m_skills.at(index).icon; }
  const platform::MovieClipPtr& operateClip(int index) const { return m_operates.at(index).clip; }
  std::size_t deployButtonCount() const { return m_buttons.size(); }
  DeployButton& deployButton(int index) { return *m_buttons.at(index).button; }
  const std::shared_ptr<shell::PageContainer>& playerList() const { return m_pager; }
  // Dereferences m_skillTip, so the tip must already exist when this is called.
  const platform::SpritePtr& skillTip() const { return m_skillTip->sprite(); }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  // What a slot currently shows. A new entry is empty and locked: no unit id, skill id -1, and not
  // open.
  struct SlotEntry {
    std::unique_ptr<DeployGrid> grid;
    std::string playerId;
    bool isSelf = false;
    int skillId = -1;
    bool lock = true;
    bool open = false;
  };
  // A slot's drag pictures and what is dragged from the slot.
  struct DragPair {
    std::unique_ptr<DeployPlayerIcon> player;
    std::unique_ptr<DeploySkillIcon> skill;
    std::string id;
    bool isSelf = false;
  };
  struct UnitEntry {
    std::unique_ptr<DeployPlayerIcon> icon;
    DeployData::TeamEntry unit;
    bool wired = false;
  };
  struct SkillEntry {
    std::unique_ptr<DeploySkillIcon> icon;
    DeployData::SkillEntry skill;
    platform::Point home;
    bool wired = false;
  };
  // Keeps a learn or upgrade clip together with the flag and id of its skill; both are -1 until a
  // skill is assigned.
  struct OperateEntry {
    platform::MovieClipPtr clip;
    int skillFlag = -1;
    int id = -1;
  };
  struct ButtonEntry {
    std::unique_ptr<DeployButton> button;
    DeployData::Formation formation;
  };
  // A drag in progress: from a list (from -1) or from a slot.
  struct Drag {
    int kind = PLAYER_DEPLOY;
    // A slot drag carries its slot number here, 0 to 8; with -1 the source is the list entry at
    // index.
    int from = -1;
    int index = 0;  // list position for a list drag
    platform::Point grab;
    bool moved = false;
  };

  template <class T = platform::DisplayObject>
  std::shared_ptr<T> part(const char* name) const;
  void buildSlots();
  void buildBackFrames();
  void buildOperateClips();
  void selectButton(int index);
  void setActiveEnabled(bool enabled);
  void showDesc(const DeployData::Formation& formation);
  void liftOperateClips();

  void pressListUnit(int index);
  void pressListSkill(int index);
  void startListDrag(int kind, int index);
  void moveListDrag();
  void dropListDrag();
  void pressSlot(int slot, int kind);
  void moveSlotDrag();
  void dropSlotDrag();
  void doubleClickSlot(int slot, int kind);
  void endDrag();
  void composeSkillTip(int skillId, bool learned);
  void lightsOut(int slot);
  bool pointerIn(const platform::DisplayObjectPtr& object) const;
  platform::DisplayObjectPtr dragged() const;

  std::array<SlotEntry, SLOT_COUNT> m_slots;
  std::array<DragPair, SLOT_COUNT> m_pairs;
  // The icons are held by unique_ptr, so growth of the vector moves the pointers and not the
  // icons. A reference from unitIcon() stays valid until its entry is removed or its icon
  // replaced.
  std::vector<UnitEntry> m_units;
  std::vector<SkillEntry> m_skills;
  std::array<OperateEntry, SKILL_PLACES> m_operates;
  std::array<platform::Point, SKILL_PLACES> m_skillPlaces;
  std::vector<ButtonEntry> m_buttons;
  std::vector<std::unique_ptr<DeployPlayerIcon>> m_backFrames;
  int _currentDeployIndex = 0;
  int m_tab = PLAYER_DEPLOY;
  bool m_activeEnabled = true;
  // Empty when nothing is being dragged, so it must be tested before kind, from or index is read.
  std::optional<Drag> m_drag;

  platform::Point m_buttonAt;
  platform::Point m_listAt;
  platform::SpritePtr m_skillLayer;
  platform::SpritePtr m_backLayer;
  std::shared_ptr<shell::PageContainer> m_pager;
  std::unique_ptr<SkillTipContent> m_skillTip;
  // A plain pointer that is null until a tip is set. It does not keep the tip alive, so the tip
  // must outlive its use here.
  shell::ITip* m_tip = nullptr;
  // Mutable so that content(), which is const, can still assign it.
  mutable platform::DisplayObjectContainerPtr m_content;

  // The callbacks start as lambdas that do nothing, so they can be called without a test even when
  // no handler has been set.
  Callback m_onActive = [] {};
  Callback m_onTakeOff = [] {};
  Callback m_onUpgrade = [] {};
  Callback m_onClose = [] {};
  Callback m_onTakeOffMainRole = [] {};
  ChangeDeploy m_onChangeDeploy = [](const std::string&, int, const std::string&, int, int) {};
  std::function<void(int)> m_onSelectDeploy = [](int) {};
  std::function<void(const std::string&, bool)> m_onAddToDeploy = [](const std::string&, bool) {};
  std::function<void(bool)> m_onCheckHighlight = [](bool) {};
  std::function<void(int, int)> m_onOperateSkill = [](int, int) {};

  // Members are destroyed in reverse order, so the listener scopes, declared last, go before the
  // callbacks, icons and buttons above. New members that a listener uses belong above this line.
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_buttonListeners;
  platform::ListenerScope m_dragListeners;
  platform::ListenerScope m_tipDelay;
};

}  // namespace formation
