#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/mvc/window/TitleWindow.h"
#include "familywar/IFamilyIncense.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/TextField.h"

namespace ui {
class ClickItem;
}

namespace familywar {

// The incense offering window, the symbol "FamilyIncense": the family level `_level`, the
// offerings used `_count`, three options (the clips `_sb1` to `_sb3` with their texts `_t1`
// to `_t3`, and the radio buttons `_r1` to `_r3` of one group), and the buttons `_ok`,
// `_buyTimes` and `_cancel`. Option 1 is current at creation.
class FamilyIncense : public core::TitleWindow, public IFamilyIncense {
 public:
  static constexpr const char* ASSET = "FamilyIncense";
  static constexpr int OPTIONS = 3;

  std::function<void()> onCancel;

  FamilyIncense();
  ~FamilyIncense() override;

  // --- IFamilyIncense
  platform::DisplayObjectContainerPtr content() const override;
  void updateIncenseTimes(int current, int total) override;
  void updateLeftBuyTimes(int value) override { m_leftBuyTimes = value; }
  void updateVipLevel(int value) override;
  void updateLevel(int value) override;
  void updateCount(int current, int total) override;
  void clear() override;

  // --- Read by tests
  int option() const { return m_option; }
  int leftBuyTimes() const { return m_leftBuyTimes; }
  int vipLevel() const { return m_vipLevel; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  struct Option {
    platform::DisplayObjectContainerPtr clip;
    platform::TextFieldPtr text;
    std::shared_ptr<ui::ClickItem> radio;
  };

  void choose(int option);
  void onButton(const char* name, std::function<void()> action);

  std::array<Option, OPTIONS> m_options;
  platform::TextFieldPtr m_level;
  platform::TextFieldPtr m_count;
  int m_option = 1;
  int m_leftBuyTimes = 0;
  int m_vipLevel = 0;
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;
};

}  // namespace familywar
