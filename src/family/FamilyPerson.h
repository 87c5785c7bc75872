#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chat/DownBox.h"
#include "core/mvc/window/TitleWindow.h"
#include "family/IFamilyPerson.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class ScrollBar;
}  // namespace ui

namespace family {

class FamilyPersonBox;

// The members window, the symbol "Win" of the "FamilyPerson" movie: the window tabs and one
// scrolling list of member rows where `_mcArea` stood. A tap on a row opens the menu of the
// actions that the player's post allows on that member.
class FamilyPerson : public core::TitleWindow, public IFamilyPerson {
 public:
  static constexpr const char* ASSET = "FamilyPerson";
  static constexpr double MENU_WIDTH = 75;
  static constexpr std::int64_t MENU_DELAY_MS = 10;

  // What a menu entry does.
  enum Action { LOOKUP, ADD_FRIEND, BECOME_LEADER, BECOME_ELDERS, BECOME_MEMBER, DRIVEN_OUT };

  FamilyPerson();
  ~FamilyPerson() override;

  platform::DisplayObjectContainerPtr content() const override;
  void updateFamilyPerson(const Family& family) override;
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  FamilyTabs& tabs() override { return m_tabs; }
  void clear() override;

  // The menu entries for a tapped member, from the own family and the player's post.
  static std::vector<chat::DownBoxRecord> menuOf(const FamilyMember& member);

  // --- Read by tests
  const std::vector<std::shared_ptr<FamilyPersonBox>>& rows() const { return m_rows; }
  chat::DownBox& menu() { return m_menu; }
  const std::shared_ptr<ui::ScrollBar>& scroll() const { return m_scroll; }
  const platform::SpritePtr& rowLayer() const { return m_rowLayer; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void removeRows();
  void openMenu(const FamilyMemberPtr& member);
  void act(int action, const FamilyMemberPtr& member);

  FamilyTabs m_tabs;
  platform::SpritePtr m_rowLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<std::shared_ptr<FamilyPersonBox>> m_rows;
  chat::DownBox m_menu;
  shell::ITip* m_tip = nullptr;  // the hover tip service, lives for the run
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_menuDelay;
};

}  // namespace family
