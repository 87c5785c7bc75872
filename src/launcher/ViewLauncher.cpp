// The view root's members that stand on the launcher: the asset table, the local settings
// store and the publisher's line under the stage.
#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "core/utils/FontUtils.h"
#include "launcher/AssetsConfig.h"
#include "launcher/Cookie.h"
#include "launcher/URI.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace core {

namespace {

constexpr std::uint32_t kInfoColor = 0x999999;
constexpr double kInfoSize = 13;
// The space between the lower edge of the game area and the line.
constexpr double kInfoGap = 10;

}  // namespace

// Hands addAssets one name and address for each "lib" row of the configuration.
void View::initAddAssets() {
  const auto libs = launcher::AssetsConfig::Libs().root();
  for (const auto& lib : platform::Xml::rows(libs, "lib")) {
    addAssets(platform::Xml::attribute(lib, "name"), platform::Xml::attribute(lib, "url"));
  }
}

void View::initCookie() { m_cookie = std::make_shared<launcher::Cookie>("age_"); }

void View::setCookie(const std::string& label, const nlohmann::json& data) {
  // The store is made by the first write if initCookie has not run yet.
  if (!m_cookie) initCookie();
  m_cookie->setCookie(label, data);
}

// A const read makes no store: before the first write or initCookie it gives a null JSON value.
nlohmann::json View::getCookie(const std::string& label) const {
  return m_cookie ? m_cookie->getCookie(label) : nlohmann::json();
}

// The first call builds the text field and its link listener; later calls only place it again, so
// this can run at each change of the stage's size.
void View::reposition() {
  if (!_info) {
    _info = std::make_shared<platform::TextField>();
    _stage->addChild(_info);
    _info->setTextColor(kInfoColor);
    _info->setSelectable(false);
    _info->setMultiline(true);
    _info->setAutoSize(platform::TextFieldAutoSize::Left);
    _info->setHtmlText(launcher::URI::parameter("publish"));
    platform::TextFormat format;
    format.font = FontUtils::GAME_FONT;
    format.size = kInfoSize;
    format.align = platform::TextFormatAlign::Center;
    _info->setTextFormat(format);
    _info->addEventListener(platform::TextEvent::LINK, [this](platform::Event& event) {
      // Links with other texts are ignored.
      const auto* link = dynamic_cast<platform::TextEvent*>(&event);
      if (link != nullptr && link->text == "Favorite") addToFavorite();
    });
  }
  // Centred on the stage, with the fraction cut off: a stage of 1000 and a line of 201 give 399.
  _info->setX(static_cast<int>((_stage->stageWidth() - _info->width()) / 2));
  _info->setY(static_cast<int>(Structure::stageOffset().y + Structure::stageHeight() + kInfoGap));
}

}  // namespace core
