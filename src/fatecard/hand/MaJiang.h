#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace items {
class ItemBase;
}

namespace fatecard {

class MingHunRes;

// The soul tile: symbol "MaJiang" of the "MaJiang" movie, frame q for soul quality q, an
// icon holder beneath its `_levelUp` button and a transparent hit area over all of it. Who
// builds a tile releases it; a released tile is not used again.
class MaJiang : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "MaJiang";
  static constexpr const char* SYMBOL = "MaJiang";

  // The tile of a held soul at its level; the button shows when asked, below the top level.
  static std::shared_ptr<MaJiang> GetMaJiang(const items::ItemBase& item, bool showLevelUp = false);
  // The tile of a soul table id at level 1; the button as asked.
  static std::shared_ptr<MaJiang> GetMaJiangById(int id, bool showLevelUp = false);
  // A tile of quality 1 holding the special icon picture of that name.
  static std::shared_ptr<MaJiang> GetMaJiangFromImage(const std::string& name);

  MaJiang();
  ~MaJiang() override;

  const platform::SpritePtr& content() const { return _spriteInstance; }
  // The soul table id of a tile built from an id, else 0.
  int id() const { return m_id; }
  void onlevelUp(std::function<void()> callback) { m_onLevelUp = std::move(callback); }
  void showLevelUp(bool visible);
  bool levelUpShown() const;
  // Replaces the picture: the soul icon symbol of that name, or the special icon file.
  void seticon(const std::string& name, bool fromFile = false);
  void Quality(int quality);
  const platform::SpritePtr& iconHolder() const { return m_icon; }
  // Frees the tile's pictures, handlers and children and takes it out of its parent; once.
  void release();

 protected:
  void configBaseUI() override;

 private:
  platform::DisplayObjectPtr m_levelUp;
  platform::SpritePtr m_icon;
  platform::ShapePtr m_hitArea;
  std::shared_ptr<MingHunRes> m_res;
  std::function<void()> m_onLevelUp;
  platform::ListenerScope m_listeners;
  int m_id = 0;
  bool m_released = false;
};

}  // namespace fatecard
