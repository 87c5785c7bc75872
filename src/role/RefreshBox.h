#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class ClickItem;
class TxtComponent;
}  // namespace ui

namespace role {

// The wash dialog over the symbol `RefreshBox` of the movie "RoleDetailInfo": one of the four
// wash options `_r0` to `_r3`, each priced by its label `_lb0` to `_lb3`. OK reports the
// option with its confirmation text; OK and close take the dialog off its parent. The choice
// stays from one opening to the next.
class RefreshBox : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "RoleDetailInfo";
  static constexpr std::size_t OPTIONS = 4;
  using OkCallback =
      std::function<void(const std::string& petId, int option, const std::string& confirm)>;

  RefreshBox();
  ~RefreshBox() override;

  void onOk(OkCallback callback) { m_onOk = std::move(callback); }
  // The first chosen option, 0 when none is.
  int option() const;

  // The pet the dialog is open for, set by the owner before showing it.
  std::string petId;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }

 protected:
  void configBaseUI() override;

 private:
  void close();

  std::array<std::shared_ptr<ui::ClickItem>, OPTIONS> m_options;
  std::array<std::shared_ptr<ui::TxtComponent>, OPTIONS> m_labels;
  OkCallback m_onOk;
  platform::ListenerScope m_listeners;
};

}  // namespace role
