/*
 * Connects a feature controller to its roots and, if it declares one, its model.
 */
#include "core/mvc/registry/SubController.h"

#include <stdexcept>

#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"

namespace core {

void SubController::settle(const std::string& className, View*, Controller* ctrl, Data* data,
                           SuperBase* base) {
  // The first settling wins; later calls change nothing.
  if (_ctrl) return;
  _instanceName = className;
  _ctrl = ctrl;
  if (static_cast<SuperBase*>(ctrl) != base) throw std::logic_error(inheritError());
  _data = data;
  if (declaresOwnData() && _data)
    setOwnData(static_cast<SuperBase*>(_data)->callGetter(_instanceName));
}

void SubController::destroy() {
  // The registry drops its reference here, so this object may be gone when the call returns.
  if (_ctrl) _ctrl->destroyObject(_instanceName);
}

}  // namespace core
