#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace role {

// The distribute dialog over the symbol `PointBox` of the movie "RoleDetailInfo": the player
// types how many growth points the pet gets, at most the player's free points. OK reports the
// number, OK and close take the dialog off its parent.
class PointBox : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "RoleDetailInfo";
  using OkCallback = std::function<void(const std::string& petId, std::int32_t points)>;

  PointBox();
  ~PointBox() override;

  // The free points become the maximum and replace what was typed.
  void initPoint(std::int32_t points);
  // Gives the number field the keyboard focus; call it once the dialog is on the stage.
  void setFocus();
  void onOk(OkCallback callback) { m_onOk = std::move(callback); }
  // The field's text after a change: the maximum for a number above it, of any length, else
  // the text as typed (0, empty and leading zeros stay).
  static std::string corrected(const std::string& typed, std::int32_t max);

  // The pet the dialog is open for, set by the owner before showing it.
  std::string petId;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }

 protected:
  void configBaseUI() override;

 private:
  void onTextChange();
  std::int32_t typed() const;
  void close();

  platform::TextFieldPtr m_point;
  std::int32_t m_max = 0;
  OkCallback m_onOk;
  platform::ListenerScope m_listeners;
};

}  // namespace role
