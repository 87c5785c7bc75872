/*
 * Gives the controller root its data root and creates feature controllers; init must come first,
 * because each controller receives the data pointer held at its creation.
 */
#include "core/mvc/registry/ControllerBase.h"

#include "core/mvc/registry/Controller.h"

namespace core {

void ControllerBase::init(Data* data, Lang* lang) {
  _data = data;
  _lang = lang;
}

SuperSubBasePtr ControllerBase::createObject(const ClassDef& classDef) {
  return createObjectBase(classDef, classDescription(classDef, "Controller"), nullptr,
                          dynamic_cast<Controller*>(this), _data);
}

}  // namespace core
