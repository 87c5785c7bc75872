#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/DesignerParameters.h"
#include "platform/movie/PlacedInstance.h"
#include "ui/SkinAble.h"
#include "ui/declarations.h"

namespace ui {

// The base of every skinned control. A control is made in two phases: the C++ constructor
// gives the members their defaults, then create() runs the construction sequence, in which
// the virtual calls reach the concrete control:
//   placed children and scale → "_floor" hidden → logical size = displayed size → scale 1 →
//   init → skin (init's, else one of _defaultSkinClass, else a plain Skin) → registration
//   for skin changes → initSkin (ending in setSize) → constructed.
// A control placed in a movie symbol is made by the movie loader through the class registry
// (registerClass) and then receives its designer parameters through setDesignerParameter.
class CustomComponent : public platform::Sprite,
                        public SkinAble,
                        public platform::DesignerParameters {
 public:
  // Makes a control of class T: by code when `placed` is default, else as placed in a symbol.
  template <class T>
  static std::shared_ptr<T> create(const platform::PlacedInstance& placed = {}) {
    auto control = std::make_shared<T>();
    control->construct(placed);
    return control;
  }
  // Lets movies place controls of class T under `name`.
  template <class T>
  static void registerClass(platform::ApplicationDomain& domain, const std::string& name) {
    domain.registerClass(name, [](const platform::PlacedInstance& placed) {
      return platform::DisplayObjectPtr(create<T>(placed));
    });
  }

  // Stores the logical size and stretches "_floor" to it; overrides lay out their children
  // and then call this.
  virtual void setSize(double width, double height);
  void onChangeSkin(DEWEvent& event) override;
  // Unknown names are ignored.
  void setDesignerParameter(const std::string& name, const std::string& value) override;

  const SkinPtr& skin() const { return _skin; }
  // The size last given to setSize; width() and height() stay the extent of what is drawn.
  double logicalWidth() const { return _width; }
  double logicalHeight() const { return _height; }

 protected:
  CustomComponent() = default;

  virtual void init() {}
  // Builds the skinned children from _skin (destroying an earlier run's) and ends with this
  // base version, which calls setSize with the logical size.
  virtual void initSkin();
  // What the concrete control's own construction does after the sequence.
  virtual void constructed() {}

  // Designer values: "true"/"false", and numbers (0 for text that is none).
  static bool parseBool(const std::string& value);
  static double parseNumber(const std::string& value);

  SkinPtr _skin;
  const SkinClass* _defaultSkinClass = nullptr;
  double _width = 0;
  double _height = 0;

 private:
  void construct(const platform::PlacedInstance& placed);
};

}  // namespace ui
