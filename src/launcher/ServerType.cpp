#include "launcher/ServerType.h"

#include <stdexcept>
#include <string>

#include "core/mvc/View.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/LifePoolType.h"
#include "launcher/SpecialType.h"

namespace launcher {

namespace {

platform::Xml parsedClass(const FilePtr& file, const std::string& className) {
  if (!file) throw std::runtime_error(className + " not found in (no movie)");
  platform::Xml document = platform::Xml::parse(file->getClassText(className));
  if (!document) throw std::runtime_error(document.error());
  return document;
}

// The configuration readers in their start-up order; the readers of features not built
// yet join this list with their features.
constexpr void (*kReaders[])() = {
    &SpecialType::init,
    &LifePoolType::init,
};

}  // namespace

void ServerType::formatLANG(const FilePtr& file) {
  LANG_XML = parsedClass(file, "Lang");
  core::LangManager::init(LANG_XML);
}

void ServerType::format(const FilePtr& file) {
  Config::GAME_CONFIG = parsedClass(file, "Config");
  for (const auto reader : kReaders) reader();
}

void ServerType::formatLangData(core::View& view) {
  formatLANG(view.getAssetsObj("Lang"));
  view.removeResource("Lang");
}

void ServerType::formatServerData(core::View& view) {
  format(view.getAssetsObj("Template"));
  view.removeResource("Template");
}

}  // namespace launcher
