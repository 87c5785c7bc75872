#pragma once

#include <memory>

#include "core/mvc/declarations.h"
#include "core/mvc/registry/SuperBase.h"

namespace core {

class Lang;

// The controller root's registry side.
class ControllerBase : public SuperBase {
 public:
  Lang* lang() const { return _lang; }
  // Keeps the data root and the optional text table handle (the engine passes none).
  void init(Data* data, Lang* lang = nullptr);
  // Key from the class name without "Controller"; created with no view root.
  SuperSubBasePtr createObject(const ClassDef& classDef);
  template <class T>
  std::shared_ptr<T> createObject() {
    return std::dynamic_pointer_cast<T>(createObject(ClassDef::of<T>()));
  }

  Data* data() const { return _data; }

 protected:
  Data* _data = nullptr;  // the root, not owned
  Lang* _lang = nullptr;
};

}  // namespace core
