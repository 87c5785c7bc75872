#pragma once

#include <cstdint>
#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace character {
class PlayerData;
}  // namespace character

namespace home {

class Tree;

// The gold tree inside the farm window: the widget is made with the farm's first layout and
// placed into each later one; it redraws from the tree model on every tree push, waters the
// tree of the farm on show and harvests the own one.
class TreeView : public core::SubView {
 public:
  static constexpr double TREE_X = 630;
  static constexpr double TREE_Y = 100;

  TreeView();
  ~TreeView() override;

  // Puts the widget into the farm window's content.
  void show() override;
  void close() override {}
  void clear() override {}
  void update();
  void requestTreeWatering();
  void requestTreeGain();
  // The harvest result's message box.
  void showTreeGainSuccessTip(int gold);
  // The watering result: on a friend's tree the tip and the awards of the WaterCount row.
  void showTreeWaterSucessTip(int id);

  // The player's result reactions.
  static bool onGainResult(character::PlayerData& player, core::View* view, std::int32_t parameter);
  static bool onWaterResult(character::PlayerData& player, core::View* view,
                            std::int32_t parameter);

  const std::shared_ptr<Tree>& widget() const { return m_tree; }

 private:
  void sendAction(const std::string& owner, int operation);

  std::shared_ptr<Tree> m_tree;
  core::DataListener m_onTree;
};

}  // namespace home
