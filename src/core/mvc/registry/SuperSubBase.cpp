/*
 * Default behaviour of registry sub-objects: sign() names the most derived class, and settle does
 * nothing unless overridden.
 */
#include "core/mvc/registry/SuperSubBase.h"

#include "core/mvc/registry/ClassDef.h"

namespace core {

std::string SuperSubBase::sign() const { return qualifiedClassName(typeid(*this)); }

void SuperSubBase::settle(const std::string&, View*, Controller*, Data*, SuperBase*) {}

std::string SuperSubBase::inheritError() const {
  return "请检查 " + sign() + " 是否继承了正确的基类！";
}

}  // namespace core
