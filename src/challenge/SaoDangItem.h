#pragma once

#include <functional>
#include <string>

#include "challenge/SaoDangData.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace challenge {

// One row of a sweep log (symbol "SaoDangItem" of the given movie): the round's title and
// its awards, a heading and an entries line for each fight and for the clear award.
class SaoDangItem : public core::BaseSpritePane, public core::IContent {
 public:
  explicit SaoDangItem(const std::string& assetName = "SaoDang");

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setData(const SaoDangData::RoundEntry& round);
  // Gets the text of a tapped item link: the item's table id.
  void setOnTxtClick(std::function<void(const std::string&)> callback) {
    m_onTxtClick = std::move(callback);
  }
  // The row's award text as HTML.
  static std::string message(const SaoDangData::RoundEntry& round);

 protected:
  void configBaseUI() override;

 private:
  platform::TextFieldPtr m_title;
  platform::TextFieldPtr m_msg;
  std::function<void(const std::string&)> m_onTxtClick;
  platform::ListenerScope m_listeners;
};

}  // namespace challenge
