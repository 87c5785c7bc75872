#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace scene {
class IFrameSprite;
}

namespace crafting {

class Mosaic;

// The mosaic tab of the spirit-stone window: it sets stones into the carried pets' holes,
// takes them out and upgrades them in place, one request per action, and redraws from the
// hole, pet and item pushes. The character panel asks its upgrade confirmation too.
class MosaicView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Mosaic";

  MosaicView();
  ~MosaicView() override;

  // Puts the tab into the spirit-stone window, loading its movie first when needed.
  void show() override;
  // Holes, pets and stones from the model, in that order.
  void update();
  // The window closes the tab by clear.
  void close() override {}
  void clear() override;
  // Whether the tab's layout stands in the window.
  bool inStage() const override;
  // Asks to spend the stone and three more of its kind, then sends the upgrade.
  void onUpLevel(const std::string& petGuid, int hole, int tableId);

  const std::shared_ptr<Mosaic>& layoutObject() const { return m_layout; }

 private:
  void render();
  void updateItems();
  void onSelectRole(const std::string* petGuid);
  void framePass();

  std::shared_ptr<Mosaic> m_layout;
  std::shared_ptr<scene::IFrameSprite> m_body;
  core::DataListener m_onUpdate;
  core::DataListener m_onItems;
};

}  // namespace crafting
