/*
 * Loads the text table and the game configuration from class text inside a movie. Both paths go
 * through parsedClass, which turns a missing movie or a failed parse into std::runtime_error. The
 * View entry points remove their resource only after parsing has succeeded, so an exception leaves
 * it in place.
 */
#include "launcher/ServerType.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "launcher/File.h"

namespace launcher {

namespace {

platform::Xml parsedClass(const FilePtr& file, const std::string& className) {
  if (!file) throw std::runtime_error(className + " not found in (no movie)");
  platform::Xml document = platform::Xml::parse(file->getClassText(className));
  if (!document) throw std::runtime_error(document.error());
  return document;
}

}  // namespace

void ServerType::formatLANG(const FilePtr& file) {
  LANG_XML = parsedClass(file, "Lang");
  core::LangManager::init(LANG_XML);
}

void ServerType::format(const FilePtr& file) { formatConfig(parsedClass(file, "Config")); }

void ServerType::formatConfig(platform::Xml document) {
  // Stored before initReaders, because the readers take their sections from this document.
  Config::GAME_CONFIG() = std::move(document);
  initReaders();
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
