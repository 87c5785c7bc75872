#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace core {
class DisplayObjectWrapper;
}
namespace crafting {
class RoleIconItem;
}
namespace platform {
class TextField;
}
namespace shell {
class ITip;
class PageContainer;
class PageGrid;
}

namespace fatecard {

class MingHunBox;

// The hand window's body: symbol "MingPaiView" of its movie. The 39 soul-bag cells stand on
// two pages of 2 × 12, the 14 card cells in a row in their five groups, the roles four to a
// page; it draws the group and complete-hand bonuses it is handed and passes button taps on.
// It keeps no game state.
class MingPaiChaKan : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "MingPaiView";
  static constexpr int MAX_MINGHUN_NUM = 39;
  static constexpr int MAX_CARD_NUM = 14;
  static constexpr int MAX_ATTR_NUM = 10;
  static constexpr int MAX_SELF_ACTIVE_ATTR_NUM = 4;
  static constexpr int ROLES_PER_PAGE = 4;
  static constexpr double CARD_XPOS = -45;
  static constexpr double CARD_YPOS = 344;
  static constexpr double SPACE = 0.01;

  using Callback = std::function<void()>;
  // A role as the role list hands it.
  struct Role {
    std::string id;
    std::string NAME;
    std::string ICON;
    bool TAKE = false;
    std::string ICONBIG;
    int index = 0;
  };

  MingPaiChaKan();
  ~MingPaiChaKan() override;

  // The symbol in a wrapper of the full design size, so the window layer treats it as full
  // screen.
  platform::DisplayObjectContainerPtr content() const;

  void onClose(Callback callback) { m_onClose = std::move(callback); }
  void onGotoFlip(Callback callback) { m_onGotoFlip = std::move(callback); }
  void onStar(Callback callback) { m_onStar = std::move(callback); }
  void onAutoInjection(Callback callback) { m_onAutoInjection = std::move(callback); }
  void onInstall(Callback callback) { m_onInstall = std::move(callback); }
  void onJection(Callback callback) { m_onJection = std::move(callback); }
  void onSort(Callback callback) { m_onSort = std::move(callback); }
  void onAutoUnInstall(Callback callback) { m_onAutoUnInstall = std::move(callback); }
  void onSelectRole(std::function<void(int)> callback) { m_onSelectRole = std::move(callback); }
  // (container 4 bag or 5 hand, cell)
  void MingHunLevelUp(std::function<void(int, int)> callback) {
    m_onLevelUp = std::move(callback);
  }
  // The shared hover tip; `_star` gets its hover text.
  void tip(shell::ITip* service);

  // Shows the roles and selects the first role of the current page.
  void updateRoleList(const std::vector<Role>& roles);
  // Group g: text "true"/"false", name, bonus lines, comma-separated; colour six hex digits.
  void updateMingPai(const std::string& text, int group, const std::string& colour,
                     const std::string& hover);
  void ActiveAll(bool complete, const std::vector<std::string>& lines, const std::string& hover,
                 const std::string& colour);
  void EnableStar(bool enabled);
  void visibleStar(bool visible);
  void clear();

  const std::vector<std::shared_ptr<MingHunBox>>& _minghunList() const { return m_bag; }
  const std::vector<std::shared_ptr<MingHunBox>>& _cardItemList() const { return m_cards; }
  const std::shared_ptr<shell::PageContainer>& bagPages() const { return m_bagPages; }
  const std::shared_ptr<shell::PageGrid>& roleGrid() const { return m_roleGrid; }
  const std::vector<std::shared_ptr<crafting::RoleIconItem>>& roleIcons() const {
    return m_roleIcons;
  }
  bool starEnabled() const { return m_starEnabled; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void buildBag();
  void buildCards();
  void buildRoles();
  void wire(const char* child, const Callback* callback);
  void selectRole(const std::string& guid);
  std::size_t firstOfPage() const;
  void selectFirstOfPage();
  void colourOf(const platform::DisplayObjectPtr& object, bool grey);
  std::shared_ptr<platform::TextField> label(const std::string& name) const;

  std::vector<std::shared_ptr<MingHunBox>> m_bag;
  std::vector<std::shared_ptr<MingHunBox>> m_cards;
  std::shared_ptr<shell::PageContainer> m_bagPages;
  std::shared_ptr<shell::PageGrid> m_roleGrid;
  std::vector<std::shared_ptr<crafting::RoleIconItem>> m_roleIcons;
  std::vector<Role> m_roles;
  // The last drawing handed in of each group and of the complete hand: an equal one changes
  // nothing and is not drawn again.
  std::vector<std::string> m_drawn = std::vector<std::string>(MAX_ATTR_NUM / 2 + 1);
  mutable std::shared_ptr<core::DisplayObjectWrapper> m_content;
  shell::ITip* m_tip = nullptr;
  bool m_starEnabled = true;
  Callback m_onClose;
  Callback m_onGotoFlip;
  Callback m_onStar;
  Callback m_onAutoInjection;
  Callback m_onInstall;
  Callback m_onJection;
  Callback m_onSort;
  Callback m_onAutoUnInstall;
  std::function<void(int)> m_onSelectRole;
  std::function<void(int, int)> m_onLevelUp;
  platform::ListenerScope m_listeners;
};

}  // namespace fatecard
