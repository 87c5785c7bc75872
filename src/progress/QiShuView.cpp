#include "progress/QiShuView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<progress::QiShuView> View::qishu() { return createObject<progress::QiShuView>(); }

}  // namespace core
