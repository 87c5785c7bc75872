#include "items/PackageView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<items::PackageView> View::pack() { return createObject<items::PackageView>(); }

}  // namespace core
