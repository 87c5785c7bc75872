#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "role/IRole.h"

namespace role {

// The equipment window's layout, the symbol `MCRoleMsg` of the movie "Role": the attribute
// labels with their hover areas, hit points and experience as bars, two tabs, the head
// placeholder, the figure layer and the ten equipment slots, which take the places of the slot
// placeholders. Not the battle unit of the same name.
class Role : public core::TitleWindow, public IRole {
 public:
  static constexpr const char* ASSET = "Role";
  // Where the figure layer stands in the symbol.
  static constexpr double BODY_X = 550;
  static constexpr double BODY_Y = 250;

  Role();
  ~Role() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  const std::vector<std::shared_ptr<items::IBox>>& boxList() const override { return m_boxList; }
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setTip(shell::ITip* tip) override;
  void setRoleHead(platform::DisplayObjectPtr head) override;
  void setOnShowPet(std::function<void()> callback) override { m_onShowPet = std::move(callback); }
  void setTabVisible(bool on) override;
  void focus(int tab) override;
  const platform::SpritePtr& bodyCanvas() const override { return m_bodyCanvas; }
  void updateRoleInfo(const character::PlayerRoleInfo& info) override;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void buildTabs();
  void buildSlots();

  std::vector<std::shared_ptr<items::IBox>> m_boxList;
  platform::SpritePtr m_bodyCanvas;
  platform::MovieClipPtr m_tab0;
  platform::MovieClipPtr m_tab1;
  platform::DisplayObjectPtr m_roleHead;
  platform::DisplayObjectPtr m_head;
  std::function<void()> m_onClose;
  std::function<void()> m_onShowPet;
  platform::ListenerScope m_listeners;
};

}  // namespace role
