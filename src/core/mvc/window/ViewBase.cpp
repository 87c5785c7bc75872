/*
 * Keeps a table of positioning callbacks keyed by sign and runs it again after each stage resize,
 * beside name-keyed tables of asset URLs and loaded files. init() stores the roots and starts the
 * resize listener, whose callback calls resetPosition(). center() both runs a callback and enters
 * it in the table, and an object's destruction removes the entry under its sign.
 */
#include "core/mvc/window/ViewBase.h"

#include <cmath>
#include <stdexcept>

#include "core/Structure.h"
#include "core/mvc/registry/SuperSubBase.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "platform/core/Event.h"
#include "platform/display/Stage.h"

namespace core {

namespace {

// Drops the fraction toward zero, then shifts, which rounds odd negatives down: 7.9 gives 3, while
// -1 gives -1 and not 0.
int half(double d) { return static_cast<int>(std::trunc(d)) >> 1; }

}  // namespace

ViewBase::ViewBase(platform::Stage* stage) : _stage(stage) {}

ViewBase::~ViewBase() {
  *m_alive = false;
  // The callback captures this, so it is cut before the members it uses are destroyed.
  m_resizeListener.clear();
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
  // A repeated init() replaces the pointers but adds no second listener.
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
    // The weak pointer keeps the table from prolonging the display's life; an expired or off-stage
    // display removes its own entry when the callback runs.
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
      // A display taller than the stage gets a fixed top: heights 600 and 700 give half(-100) =
      // -50, so y becomes 60.
      shown->setY(y < 0 ? 60 : y);
    };
  }
  reposition();
  // Stored after the first run, so a display not yet on stage is still entered, and stays if it is
  // on stage by the next resize.
  _positionList[sign] = std::move(reposition);
}

void ViewBase::resetPosition() {
  // Callbacks may erase entries, so the loop walks a copy of the signs and looks each one up
  // again.
  std::vector<std::string> signs;
  for (const auto& [sign, fn] : _positionList) signs.push_back(sign);
  for (const auto& sign : signs) {
    const auto found = _positionList.find(sign);
    if (found == _positionList.end()) continue;
    // The copy keeps the callable alive while it runs, even if it erases its own table entry.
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

void ViewBase::addResource(const std::string& name, FilePtr file) {
  _libs.emplace(name, std::move(file));
}

ViewBase::FilePtr ViewBase::getResourceFile(const std::string& name) const {
  const auto found = _libs.find(name);
  return found == _libs.end() ? nullptr : found->second;
}

}  // namespace core
