#pragma once

#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace character {
struct PlayerRoleInfo;
}
namespace shell {
class ITip;
}
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace role {

class MCRoleBox;

// The player page of the character panel, the symbol `RoleInfoExt` of the movie
// "RoleDetailInfo": full name, strength, fate-card score, twenty labelled values with their tip
// areas (`…Back`), the experience bar and the ten equipment slots, which take the places of the
// slot placeholders. The page raises no callbacks.
class RoleInfoExt : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "RoleDetailInfo";
  static constexpr std::size_t SLOTS = 10;

  RoleInfoExt();
  ~RoleInfoExt() override;

  // Keeps the service and registers the twenty attribute tips; set once.
  void setTip(shell::ITip* tip);
  // Rewrites every value and the fate-card tip; null shows a blank record.
  void updateRoleInfo(const character::PlayerRoleInfo* info);
  // The ten slot widgets in slot order (0 weapon ... 9 belt).
  const std::vector<std::shared_ptr<MCRoleBox>>& boxList() const { return m_boxList; }
  platform::DisplayObjectContainerPtr content() const override { return Instance(); }

  // The placeholder child and the slot symbol of each slot, in slot order.
  struct Slot {
    const char* placeholder;
    const char* symbol;
  };
  static const Slot SLOT_TABLE[SLOTS];
  // Puts a slot widget in the place of each slot placeholder of the symbol, on top, lit while
  // the pointer is over it; the widgets in slot order.
  static std::vector<std::shared_ptr<MCRoleBox>> placeSlots(const platform::SpritePtr& symbol,
                                                            platform::ListenerScope& listeners);

 protected:
  void configBaseUI() override;

 private:
  std::shared_ptr<ui::Label> label(const char* name) const;

  shell::ITip* m_tip = nullptr;
  std::vector<std::shared_ptr<MCRoleBox>> m_boxList;
  platform::TextFieldPtr m_vodai;
  platform::TextFieldPtr m_fullName;
  platform::TextFieldPtr m_warStrength;
  platform::DisplayObjectPtr m_btnVodai;
  std::shared_ptr<ui::ProgressBar> m_exp;
  platform::ListenerScope m_listeners;
};

}  // namespace role
