#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "home/IFarm.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace platform {
class Timer;
}  // namespace platform
namespace shell {
class MovieEffect;
class TextTip;
}  // namespace shell

namespace home {

class FarmFriend;
class Field;
class SeedWin;
class ToolBarMe;

// The farm window, the symbol "Win" of the "Farm" movie: twelve fields where f0 to f11
// stood, the owner, problem and earth-bead texts, the own or the friend's tool bar, the seed
// window, the friend panel where `_McFriend` stood with its fold button `_btnFriend`, and the
// back-home button. Over a field that is not locked a tip shows its state, refilled every
// second while the pointer stays.
class Farm : public core::TitleWindow, public IFarm {
 public:
  static constexpr const char* ASSET = "Farm";
  static constexpr int FIELD_COUNT = 12;
  static constexpr std::int64_t TIP_MS = 1000;
  static constexpr std::int64_t SEED_DELAY_MS = 100;
  static constexpr double TOOLBAR_X = 20;
  static constexpr double TOOLBAR_Y = 380;

  Farm();
  ~Farm() override;

  // --- IFarm
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnFieldClik(std::function<void(const FieldInfoPtr&)> callback) override {
    m_onFieldClik = std::move(callback);
  }
  void setOnSeedItemClick(std::function<void(const FarmController::SeedEntry&)> cb) override {
    m_onSeedItemClick = std::move(cb);
  }
  void setOnQuanTou(Callback callback) override { m_onQuanTou = std::move(callback); }
  void setOnQingChu(Callback callback) override { m_onQingChu = std::move(callback); }
  void setOnQuanShou(Callback callback) override { m_onQuanShou = std::move(callback); }
  void setOnMsg(Callback callback) override { m_onMsg = std::move(callback); }
  void setOnSelectedFriend(std::function<void(const chat::FriendInfoPtr&)> cb) override {
    m_onSelectedFriend = std::move(cb);
  }
  void setOnBack(Callback callback) override { m_onBack = std::move(callback); }
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void init() override;
  void update(const FarmInfoPtr& farm) override;
  void setFieldData(const std::vector<FieldInfoPtr>& fields) override;
  void updateToolBar() override;
  void showSeedWin(const std::vector<FarmController::SeedEntry>& seeds) override;
  void showTextTip(const std::string& text) override;
  void updateFriend(const std::vector<chat::FriendInfoPtr>& friends) override;
  void setFriendSelectItem(const chat::FriendInfoPtr& record) override;
  bool visibleFrient() const override;
  void setVisibleFrient(bool on) override;
  void updateTLZ(long long count) override;
  void isCanFarm(bool on) override;
  void isCanTree(bool on) override;
  void clear();

  // The tip text of a field as the hover tip shows it.
  static std::string fieldTip(const FieldInfo& field, bool mine);

  // --- Read by tests
  const std::array<std::shared_ptr<Field>, FIELD_COUNT>& fields() const { return m_fields; }
  const FarmInfoPtr& farmInfo() const { return m_farm; }
  const std::shared_ptr<ToolBarMe>& toolBarMe() const { return m_toolBarMe; }
  const std::shared_ptr<ToolBarMe>& toolBarFriend() const { return m_toolBarFriend; }
  const std::shared_ptr<SeedWin>& seedWin() const { return m_seedWin; }
  const std::shared_ptr<FarmFriend>& friendPanel() const { return m_friend; }
  const std::string& lastTextTip() const { return m_lastTextTip; }
  bool farmGlow() const;
  bool treeGlow() const;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void onTool(const std::string& name);
  void onFieldHover(Field& field, bool over);
  void refreshTip();
  void glow(std::shared_ptr<shell::MovieEffect>& effect, const char* button, double dy, bool on);
  void setHtml(const char* name, const std::string& html);

  shell::ITip* m_tip = nullptr;
  FarmInfoPtr m_farm;
  std::array<std::shared_ptr<Field>, FIELD_COUNT> m_fields{};
  platform::SpritePtr m_fieldLayer;
  std::shared_ptr<ToolBarMe> m_toolBarMe;
  std::shared_ptr<ToolBarMe> m_toolBarFriend;
  std::shared_ptr<SeedWin> m_seedWin;
  std::shared_ptr<FarmFriend> m_friend;
  std::shared_ptr<shell::TextTip> m_textTip;
  std::shared_ptr<shell::MovieEffect> m_farmEffect;
  std::shared_ptr<shell::MovieEffect> m_treeEffect;
  bool m_canTree = false;
  platform::TextFieldPtr m_tipField;
  std::string m_tipText;
  std::string m_lastTextTip;
  Field* m_hovered = nullptr;
  std::unique_ptr<platform::Timer> m_tipTimer;
  platform::DisplayObjectPtr m_backHome;
  platform::Point m_friendAt;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  std::function<void(const FieldInfoPtr&)> m_onFieldClik;
  std::function<void(const FarmController::SeedEntry&)> m_onSeedItemClick;
  Callback m_onQuanTou;
  Callback m_onQingChu;
  Callback m_onQuanShou;
  Callback m_onMsg;
  std::function<void(const chat::FriendInfoPtr&)> m_onSelectedFriend;
  Callback m_onBack;
  platform::ListenerScope m_listeners;
  // The seed window's delayed showing and its one-shot stage click.
  platform::ListenerScope m_seedListeners;
};

}  // namespace home
