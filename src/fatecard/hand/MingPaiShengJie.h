#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace fatecard {

// The card star-up window's body: symbol "mingpaishengjie" of its movie. The owner's card
// star now and next, the star-up's soul chips, soul power and levels lost, and the 14 grey
// cells of the card it becomes; the star button asks for it.
class MingPaiShengJie : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "MingPaiShengJie";
  static constexpr int CELLS = 14;

  MingPaiShengJie();
  ~MingPaiShengJie() override;

  platform::DisplayObjectContainerPtr content() const { return _spriteInstance; }
  void onClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  void onStar(std::function<void()> callback) { m_onStar = std::move(callback); }
  void setMjOwnerGuid(const std::string& guid) { m_owner = guid; }
  const std::string& owner() const { return m_owner; }
  // Draws the window for the owner's hand; clears it when the owner has none.
  void updataInfo();
  void SetFan(int star);
  void SetCostInfo(int chips, int hunli, int loseLevel);

  const platform::SpritePtr& currentStar() const { return m_stars[0]; }
  const platform::SpritePtr& nextStar() const { return m_stars[1]; }
  const std::vector<platform::SpritePtr>& cells() const { return m_tiles; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void clearInfo();
  void emptyStars();
  void setLabel(const char* name, const std::string& text);
  platform::DisplayObjectContainerPtr back(int cell) const;

  std::string m_owner;
  platform::SpritePtr m_stars[2];
  // The grey cells last drawn; the hand model owns their tiles.
  std::vector<platform::SpritePtr> m_tiles;
  std::function<void()> m_onClose;
  std::function<void()> m_onStar;
  platform::ListenerScope m_listeners;
};

}  // namespace fatecard
