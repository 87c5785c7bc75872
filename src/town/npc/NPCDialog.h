#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "town/npc/INPCDialog.h"

namespace ui {
class Image;
}

namespace town {

// The NPC dialog: the symbol "NPCDialog" of its movie with the frame `_Win`, the page
// `_MessageContainer` (the NPC's line `_Description`, the link slots `_Next1` to `_Next4`) and
// the portrait under the page. Quest links lead through the quest's dialog pages, one answer a
// page; service links hand their event on.
class NPCDialog : public core::TitleWindow, public INPCDialog {
 public:
  static constexpr int LINK_SLOTS = 4;
  static constexpr const char* ASSET = "NPCDialog";

  NPCDialog();

  platform::DisplayObjectContainerPtr content() const override;
  void setData(std::vector<NpcData::EventPtr> events) override { m_events = std::move(events); }
  void setNpcId(int id) override { m_npcId = id; }
  int npcId() const override { return m_npcId; }
  void setNpcName(const std::string& name) override { m_npcName = name; }
  void setNpcMsg(const std::string& message) override { m_npcMsg = message; }
  void setNpcIcon(const std::string& url) override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setOnFeature(std::function<void(const NpcData::Event&)> callback) override {
    m_onFeature = std::move(callback);
  }
  void setOnAccept(std::function<void(int)> callback) override { m_onAccept = std::move(callback); }
  void setOnComplete(std::function<void(int)> callback) override {
    m_onComplete = std::move(callback);
  }
  void show() override;

  // The slot's button (1 to 4), null outside them.
  platform::SpritePtr slot(int number) const;
  const platform::TextFieldPtr& description() const { return m_description; }
  const std::shared_ptr<ui::Image>& portrait() const { return m_portrait; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  // What a slot leads to: a quest event with the page it shows, or a service event.
  struct Link {
    NpcData::EventPtr event;
    bool quest = false;
    std::optional<int> page;
  };

  void hideSlots();
  void setSlot(int number, const Link& link);
  void describe(const std::string& text);
  void onSlot(int number);
  void onQuest(Link link);
  void showPage(Link& link, int pageId);
  void close();

  std::vector<NpcData::EventPtr> m_events;
  int m_npcId = 0;
  std::string m_npcName;
  std::string m_npcMsg;
  std::string m_iconUrl;
  std::shared_ptr<ui::Image> m_portrait;
  platform::TextFieldPtr m_description;
  std::array<platform::SpritePtr, LINK_SLOTS> m_slots;
  std::array<std::optional<Link>, LINK_SLOTS> m_links;
  std::function<void()> m_onClose;
  std::function<void(const NpcData::Event&)> m_onFeature;
  std::function<void(int)> m_onAccept;
  std::function<void(int)> m_onComplete;
  mutable platform::DisplayObjectContainerPtr m_content;  // the wrapper, made on first use
  platform::ListenerScope m_listeners;
};

}  // namespace town
