#include "commerce/RankView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<commerce::RankView> View::rank() { return createObject<commerce::RankView>(); }

}  // namespace core
