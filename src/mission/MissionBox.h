#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "mission/MissionCheck.h"
#include "mission/MissionType.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"

namespace shell {
class ITip;
}
namespace ui {
class Image;
}

namespace mission {

// What the two kinds of mission box share: the hit area laid over the symbol, the highlight
// under the pointer, the detail pane, the mission icon and the hover tips.
class MissionBox : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr double HIT_SIZE = 100;
  // Size of the pane's texts.
  static constexpr int PANE_TEXT_SIZE = 12;
  static constexpr std::uint32_t PLAIN_COLOR = 0xFFFFFF;
  static constexpr std::uint32_t HIGHLIGHT_COLOR = 0xFFCC00;

  ~MissionBox() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setTip(shell::ITip* tip) { m_tip = tip; }
  const platform::SpritePtr& hitArea() const { return _btn; }
  const MissionCheck& pane() const { return *m_pane; }

  int boxId = 0;
  int missionId = 0;

 protected:
  // The symbol of the movie "ChooseMission"; `holderName` names the inner clip that holds
  // the box's parts, "" for the symbol itself.
  void makeSymbol(const std::string& className, const std::string& holderName = "");
  platform::DisplayObjectContainerPtr holder() const;
  platform::DisplayObjectPtr part(const std::string& name) const;
  // Lays the hit area over the symbol; its click runs onHit while the box is active.
  void addHitArea(std::function<void()> onHit);
  void setActive(bool on);
  void setHitHeight(double height);
  // The highlight `_Shive` follows the pointer over the hit area.
  void showHighlight(bool on) const;
  void loadIcon(const std::string& url, std::function<void()> onLoaded);
  // The pane: the name, the cost line, the award HTML, and the grade when `graded`.
  void fillPane(const std::string& name, const std::string& power, const std::string& awards,
                bool graded, const std::string& rank);
  // The detail pane hangs as the hit area's hover tip; any text as another target's.
  void tipPane();
  void addTipTarget(const platform::DisplayObjectPtr& target, const std::string& html);
  void removeTipTarget(const platform::DisplayObjectPtr& target);
  // Binds a click of the child to the action; the binding lives until clearBox.
  void onClick(const platform::DisplayObjectPtr& child, std::function<void()> action);
  // Releases the pane, the icon, the hit area and every binding, and empties the symbol.
  void clearBox();

  static std::string plain(const std::string& text);
  static std::string highlight(const std::string& text);
  // The award items' names, each in its own colour, separated by "、".
  static std::string itemNames(const MissionType::TownMission& town);
  static void gotoFrame(const platform::DisplayObjectPtr& clip, int frame);
  static void gotoLabel(const platform::DisplayObjectPtr& clip, const std::string& label);

  MissionType::TownMission _townMission;
  platform::SpritePtr _btn;
  bool m_active = true;

 private:
  std::string m_holderName;
  std::unique_ptr<MissionCheck> m_pane = std::make_unique<MissionCheck>();
  std::shared_ptr<ui::Image> m_icon;
  shell::ITip* m_tip = nullptr;
  platform::ListenerScope m_listeners;
};

}  // namespace mission
