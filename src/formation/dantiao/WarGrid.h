#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "formation/dantiao/WaveList.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class ITip;
}  // namespace shell
namespace ui {
class Button;
class Label;
}  // namespace ui

namespace formation::dantiao {

class MonsterIcon;

// One wave panel of the duel window (symbol "WarGrid"): the wave's strength, up to three
// rewards, eight monster places with their names as tips and the challenge button.
class WarGrid : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr int SIZE = 8;

  WarGrid();
  ~WarGrid() override;

  // Set before source.
  void setTip(shell::ITip* tip) { _tip = tip; }
  int index() const { return _gridIndex; }
  // Frame 1 of the background for the first panel, frame 2 for any other.
  void setIndex(int index);
  void setOnWar(std::function<void(int)> callback) { _onWar = std::move(callback); }
  void setSource(const WaveList& list);
  void setCurrentMonster(int) {}
  void setWarEnabled(bool) {}
  const std::array<std::shared_ptr<MonsterIcon>, SIZE>& list() const { return _list; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void showAwards(const WaveList& list);

  int _gridIndex = 0;
  std::shared_ptr<ui::Label> _allStrength;
  std::array<std::shared_ptr<ui::Label>, 3> _awards;
  std::shared_ptr<ui::Button> _start;
  std::array<std::shared_ptr<MonsterIcon>, SIZE> _list;
  platform::MovieClipPtr _bg;
  std::function<void(int)> _onWar;
  shell::ITip* _tip = nullptr;  // the hover-tip service, lives for the run
  platform::ListenerScope m_listeners;
};

}  // namespace formation::dantiao
