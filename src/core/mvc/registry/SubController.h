#pragma once

#include <string>

#include "core/mvc/declarations.h"
#include "core/mvc/registry/SuperSubBase.h"

namespace core {

// The base of every feature controller.
class SubController : public SuperSubBase {
 public:
  // Throws std::logic_error with inheritError() when `ctrl` is not the registry `base`.
  void settle(const std::string& className, View* view, Controller* ctrl, Data* data,
              SuperBase* base) override;
  void destroy();

  const std::string& instanceName() const { return _instanceName; }
  Controller* ctrl() const { return _ctrl; }
  Data* data() const { return _data; }

 protected:
  // The own-data link: a controller that declares `ownData` (SubControllerWithOwnData)
  // receives the data root's sub-object from the getter named like its registry key.
  virtual bool declaresOwnData() const { return false; }
  virtual void setOwnData(const SuperSubBasePtr&) {}

  std::string _instanceName;
  Controller* _ctrl = nullptr;  // the root, not owned
  Data* _data = nullptr;        // the root, not owned
};

// A feature controller with a public `ownData` field of its model type.
template <class Model>
class SubControllerWithOwnData : public SubController {
 public:
  std::shared_ptr<Model> ownData;

 protected:
  bool declaresOwnData() const override { return true; }
  void setOwnData(const SuperSubBasePtr& model) override {
    ownData = std::dynamic_pointer_cast<Model>(model);
  }
};

}  // namespace core
