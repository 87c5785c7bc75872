/*
 * Ties the view root to the stage: it creates the Structure and Layout, reruns the stored
 * placement functions on each stage resize, and maps asset names to addresses and loaded files.
 * init must run before objects are created or windows centred, since it sets the roots and the
 * Structure that center measures with. _assets holds addresses known by name, while _libs holds
 * files already loaded; the class and object lookups need the latter.
 */
#include "core/mvc/ViewBase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/Structure.h"
#include "core/mvc/Layout.h"
#include "core/mvc/SuperSubBase.h"
#include "core/mvc/View.h"
#include "launcher/File.h"
#include "launcher/LoadResponder.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/display/Stage.h"

namespace core {

namespace {

// The asset movie format's short name, as the missing-resource error names it.
std::string movieFormatName() {
  std::string name = launcher::URI::MOVIE_SUFFIX;
  if (!name.empty() && name.front() == '.') name.erase(0, 1);
  // A suffix such as ".abc" becomes "ABC". The unsigned char parameter matters because toupper is
  // undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

// Drops the fraction toward zero, then shifts, which rounds down: 101.9 gives 50, and -5.5 gives
// -3.
int half(double d) { return static_cast<int>(std::trunc(d)) >> 1; }

}  // namespace

ViewBase::ViewBase(platform::Stage* stage) : _stage(stage) {}

ViewBase::~ViewBase() {
  *m_alive = false;
  // The resize listener captures this, so it goes before the rest is torn down.
  m_resizeListener.clear();
  // Only the view the Structure was made with ends it; another view root leaves it standing.
  if (Structure::hasInstance() && Structure::instance().view() == this) {
    Structure::destroyInstance();
  }
}

void ViewBase::init(Data* data, Controller* ctrl, Lang* lang) {
  _data = data;
  _ctrl = ctrl;
  _lang = lang;
  _structure = &Structure::getInstance(_stage, dynamic_cast<View*>(this));
  _layout = &Layout::getInstance();
  // init may run again; a second resize listener would place every window twice.
  if (m_resizeListener.empty()) {
    m_resizeListener.listen(*_stage, platform::Event::RESIZE,
                            [this](platform::Event&) { resetPosition(); });
  }
}

SuperSubBasePtr ViewBase::createObject(const ClassDef& classDef, const std::string&) {
  return createObjectBase(classDef, classDescription(classDef, "View"), dynamic_cast<View*>(this),
                          _ctrl, _data);
}

void ViewBase::addToPositionList(const std::string& sign, Reposition reposition) {
  _positionList[sign] = std::move(reposition);
}

void ViewBase::removeFromPositionList(const std::string& sign) { _positionList.erase(sign); }

void ViewBase::center(const std::string& sign, const platform::DisplayObjectPtr& display,
                      Reposition reposition) {
  if (!reposition) {
    // Held weakly, so the position list does not keep a closed window alive. The entry removes
    // itself at the first resize that finds the window gone or off the stage.
    reposition = [this, sign, weak = std::weak_ptr<platform::DisplayObject>(display)] {
      const auto shown = weak.lock();
      if (!shown || !shown->stage()) {
        removeFromPositionList(sign);
        return;
      }
      const int w = static_cast<int>(Structure::stageWidth());
      const int h = static_cast<int>(Structure::stageHeight());
      shown->setX(half(w - shown->width()));
      const int y = half(h - shown->height());
      // A window taller than the stage is set at 60 instead of a negative position: height 600 on
      // 480 gives -60, hence 60.
      shown->setY(y < 0 ? 60 : y);
    };
  }
  // Runs before it is stored, so a display not yet on the stage is left unplaced now but still
  // gets an entry for the next resize.
  reposition();
  _positionList[sign] = std::move(reposition);
}

void ViewBase::resetPosition() {
  // Placement functions may add or remove entries, so the walk goes over copied names and looks
  // each one up again.
  std::vector<std::string> signs;
  for (const auto& [sign, fn] : _positionList) signs.push_back(sign);
  for (const auto& sign : signs) {
    const auto found = _positionList.find(sign);
    if (found == _positionList.end()) continue;
    // A copy, because the function may erase its own entry while it is running.
    const Reposition fn = found->second;
    fn();
  }
}

void ViewBase::objectDestroyed(const SuperSubBase& object) {
  SuperBase::objectDestroyed(object);
  removeFromPositionList(object.sign());
}

void ViewBase::addAssets(const std::string& name, const std::string& url) {
  if (hasAssets(name)) throw std::runtime_error("名称为[" + name + "]已经存在。");
  _assets[name] = url;
}

std::string ViewBase::getAssetsUrl(const std::string& name) const {
  const auto found = _assets.find(name);
  if (found == _assets.end()) {
    throw std::runtime_error("对象 _assets 找不到键名为 " + name + " 的项。");
  }
  const std::string& root = launcher::URI::assetsUrl();
  // A name that is itself a full address, as loadNewResources registers, is returned unchanged so
  // the root is not put in front twice. The empty test is needed because every string starts with
  // an empty root.
  if (!root.empty() && name.starts_with(root)) return name;
  return root + found->second;
}

ViewBase::FilePtr ViewBase::loadedOrThrow(const std::string& name) const {
  const auto found = _libs.find(name);
  if (found == _libs.end()) {
    throw std::runtime_error("找不到名为 " + name + " 的资源。请确认资源 " + name + " 关联的" +
                             movieFormatName() + "文件已经加载。");
  }
  return found->second;
}

platform::ClassDefinitionPtr ViewBase::getAssetsClass(const std::string& name,
                                                      const std::string& classPath) const {
  return loadedOrThrow(name)->getClassByName(classPath);
}

platform::DisplayObjectPtr ViewBase::getAssetsObject(const std::string& name,
                                                     const std::string& classPath) const {
  return loadedOrThrow(name)->getClassObject(classPath);
}

void ViewBase::loadResources(const std::vector<std::string>& names, ResponderPtr responder,
                             bool fullUrl) {
  std::vector<std::string> urls;
  urls.reserve(names.size());
  for (const auto& name : names) urls.push_back(fullUrl ? name : getAssetsUrl(name));
  launcher::File::loadList(
      urls,
      [this, alive = m_alive, names, responder](const std::vector<FilePtr>& files) {
        // Loading can finish after this view is destroyed. The shared flag outlives it and is
        // tested before any member is touched.
        if (!*alive) return;
        for (std::size_t i = 0; i < names.size() && i < files.size(); ++i) {
          _libs[names[i]] = files[i];
        }
        if (responder) responder->lCallback();
      },
      [names, responder](int count, int index, int percent, const std::string& speed) {
        if (!responder || index < 0 || index >= static_cast<int>(names.size())) return;
        responder->lProgress(names[static_cast<std::size_t>(index)], percent, index, count, speed);
      });
}

void ViewBase::loadNewResources(const std::string& url, ResponderPtr responder) {
  // For a file already present the responder is called before this function returns, so callers
  // must be ready for that.
  if (hasResource(url)) {
    if (responder) responder->lCallback();
    return;
  }
  _assets[url] = url;
  loadResources({url}, std::move(responder), true);
}

void ViewBase::addResource(const std::string& name, FilePtr file) {
  // emplace keeps a file already stored under the name, whereas loadResources replaces it.
  _libs.emplace(name, std::move(file));
}

void ViewBase::removeResource(const std::string& name) {
  const auto found = _libs.find(name);
  if (found == _libs.end()) return;
  // The copy keeps the file alive past the erase, and the entry is gone before release runs.
  const FilePtr file = found->second;
  _libs.erase(found);
  if (file) file->release();
}

ViewBase::FilePtr ViewBase::getResourceFile(const std::string& name) const {
  const auto found = _libs.find(name);
  return found == _libs.end() ? nullptr : found->second;
}

}  // namespace core
