#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class MovieEffect;
}

namespace ui {
class Image;
}

namespace scene {

// The items the guide has just granted, in three slots of the "ItemGetPanel" symbol of the
// "Map" movie, with a shining take button; taking them closes the panel.
class ItemGetPanel : public core::TitleWindow, public core::IContent {
 public:
  static constexpr int SLOTS = 3;

  struct Entry {
    std::string name;  // marked-up text
    std::string img;   // picture address
  };

  ItemGetPanel();
  ~ItemGetPanel() override;

  // Takes the entries from the front until the list is empty; the i-th goes to slot i, and
  // entries past the last slot are dropped.
  void updateItemList(std::deque<Entry>& list);
  platform::DisplayObjectContainerPtr content() const override;
  // The picture shown in a slot, or null.
  const std::shared_ptr<ui::Image>& picture(int slot) const { return m_slots[slot].image; }
  const std::shared_ptr<shell::MovieEffect>& effect() const { return m_effect; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  struct Slot {
    platform::SpritePtr symbol;
    std::shared_ptr<ui::Image> image;
  };

  void close();
  void shown();
  void hidden();
  platform::MovieClipPtr shine() const;

  std::array<Slot, SLOTS> m_slots;
  std::shared_ptr<shell::MovieEffect> m_effect;
  platform::ListenerScope m_listeners;
};

}  // namespace scene
