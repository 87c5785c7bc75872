#pragma once

#include <functional>

#include "core/mvc/window/TitleWindow.h"
#include "familywar/IFamilyGuard.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace familywar {

struct FamilyGuardInfo;

// The guardian window, the symbol "FamilyGuard": the panels `_current` and `_next` (texts
// `_name`, `_level`, `_hp`, `_attack`, `_defense` and the picture holder `_mc`), the need
// texts `_expNeed` and `_levelNeed` and the button `_levelUp`.
class FamilyGuard : public core::TitleWindow, public IFamilyGuard {
 public:
  static constexpr const char* ASSET = "FamilyGuard";

  FamilyGuard();
  ~FamilyGuard() override;

  // --- IFamilyGuard
  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setCurrentLevel(int level) override;
  void setOnLevelUp(std::function<void()> callback) override { m_onLevelUp = std::move(callback); }
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void clear() override;

  int currentLevel() const { return m_level; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  // A panel's texts as plain text, or as green HTML for the next level; without a record
  // every text is emptied and the picture taken away.
  static void drawPanel(platform::DisplayObjectContainer& panel, const FamilyGuardInfo* guard,
                        bool green);

  platform::DisplayObjectContainerPtr m_current;
  platform::DisplayObjectContainerPtr m_next;
  platform::ListenerScope m_listeners;
  std::function<void()> m_onLevelUp;
  std::function<void()> m_onClose;
  int m_level = 0;
};

}  // namespace familywar
