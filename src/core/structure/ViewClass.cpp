#include "core/structure/ViewClass.h"

namespace core {

ViewClass ViewClass::named(std::string name) {
  return ViewClass(name, [name](const IView& view) {
    const std::string sign = view.sign();
    const auto cut = sign.rfind("::");
    return (cut == std::string::npos ? sign : sign.substr(cut + 2)) == name;
  });
}

}  // namespace core
