#include "core/structure/ViewClass.h"

#include <cxxabi.h>
#include <typeinfo>

#include "core/mvc/registry/ClassDef.h"

namespace core {

namespace {

// Whether the class or one of its bases, at any depth, has the name without namespaces. The
// bases are those that the C++ ABI records in each class's type information.
bool classOrBaseNamed(const std::type_info& type, const std::string& name) {
  if (withoutNamespaces(qualifiedClassName(type)) == name) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return classOrBaseNamed(*single->__base_type, name);
  }
  if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    for (unsigned i = 0; i < several->__base_count; ++i) {
      if (classOrBaseNamed(*several->__base_info[i].__base_type, name)) return true;
    }
  }
  return false;
}

}  // namespace

ViewClass ViewClass::named(std::string name) {
  return ViewClass(name,
                   [name](const IView& view) { return classOrBaseNamed(typeid(view), name); });
}

}  // namespace core
