#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/mvc/window/TitleWindow.h"
#include "family/FamilyTabs.h"
#include "family/IMyFamily.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {
class MovieEffect;
}
namespace ui {
class ProgressBar;
}

namespace family {

class Family;
class LeaderChannel;

// The own family window, the symbol "Win" of the "MyFamily" movie: logo, level, experience
// bar with its level-up button, name, leader, rank, member count and group number, the
// notice, event and leader panels behind their three tabs, the five window tabs and the
// leave, shop and family city buttons.
class MyFamily : public core::TitleWindow, public IMyFamily {
 public:
  static constexpr const char* ASSET = "MyFamily";
  static constexpr int MAX_NOTICE_CHAR = 100;
  static constexpr std::uint32_t TEXT_COLOR = 0x58A060;
  static constexpr std::uint32_t PLACEHOLDER_COLOR = 0x999999;
  // Below this the bar still fills to it, so that a small amount shows.
  static constexpr std::uint32_t MIN_SHOWN_EXP = 11;
  // The panels, in the order of their tabs.
  enum Panel { NOTICE, EVENT, CHANNEL };

  MyFamily();
  ~MyFamily() override;

  // The experience the family level needs to level up; 0 for a level without a row.
  static std::int64_t levelUpExp(int level);

  // --- IMyFamily
  platform::DisplayObjectContainerPtr content() const override;
  void updateFamily() override;
  void updateFamilyLevel(int level) override;
  void updateExp(std::uint32_t exp, std::int64_t threshold) override;
  void setRecruitShine(bool on) override;
  platform::DisplayObjectContainerPtr eventLayer() const override { return m_eventPanel; }
  void clear() override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnFamilyEvent(Callback callback) override;
  void setOnExit(Callback callback) override { m_onExit = std::move(callback); }
  void setOnLand(Callback callback) override { m_onLand = std::move(callback); }
  void setOnShop(Callback callback) override { m_onShop = std::move(callback); }
  void setOnChangeNotice(TextCallback callback) override { m_onChangeNotice = std::move(callback); }
  void setOnChangeKT(TextCallback callback) override { m_onChangeKT = std::move(callback); }
  void setOnLevelUp(Callback callback) override { m_onLevelUp = std::move(callback); }
  void setOnUplevel(Callback callback) override;
  void setOnDissolve(Callback callback) override;
  void setOnChangeLogo(Callback callback) override;
  void setOnChangeName(Callback callback) override;
  FamilyTabs& tabs() override { return m_windowTabs; }

  // --- Read by tests
  Panel panel() const { return m_panel; }
  const std::shared_ptr<LeaderChannel>& leaderChannel() const { return m_channel; }
  const std::shared_ptr<shell::MovieEffect>& levelUpGlow() const { return m_levelUpGlow; }
  const std::shared_ptr<shell::MovieEffect>& recruitGlow() const { return m_recruitGlow; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  // A field that shows a grey placeholder while it is empty and editable.
  struct EditField {
    platform::TextFieldPtr field;
    bool placeholder = false;
  };

  void onTap(const platform::DisplayObjectPtr& target, const Callback* callback);
  void selectPanel(Panel panel);
  void drawField(EditField& edit, const std::string& text, bool editable,
                 const std::string& placeholder);
  void drawLogo(int symbol);
  void setNoticeButton(bool enabled);
  void stopGlow(const std::shared_ptr<shell::MovieEffect>& glow);

  std::shared_ptr<LeaderChannel> m_channel;
  platform::MovieClipPtr m_level;
  std::shared_ptr<ui::ProgressBar> m_exp;
  platform::InteractiveObjectPtr m_levelUp;
  platform::DisplayObjectContainerPtr m_logo;
  platform::DisplayObjectContainerPtr m_noticePanel;
  platform::DisplayObjectContainerPtr m_eventPanel;
  platform::InteractiveObjectPtr m_noticeButton;
  platform::MovieClipPtr m_tabs[3];
  EditField m_notice;
  EditField m_kt;
  Panel m_panel = NOTICE;
  std::shared_ptr<shell::MovieEffect> m_levelUpGlow;
  std::shared_ptr<shell::MovieEffect> m_recruitGlow;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  Callback m_onFamilyEvent;
  Callback m_onExit;
  Callback m_onLand;
  Callback m_onShop;
  TextCallback m_onChangeNotice;
  TextCallback m_onChangeKT;
  Callback m_onLevelUp;
  FamilyTabs m_windowTabs;
  platform::ListenerScope m_listeners;
};

}  // namespace family
