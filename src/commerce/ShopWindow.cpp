#include "commerce/ShopWindow.h"

#include "core/mvc/window/View.h"
#include "items/BoxGrid.h"
#include "items/PackageView.h"

namespace commerce {

void ShopWindow::show() {
  PlaceholderView::show();
  items::BoxGrid::isOpenShop() = true;
  _view->pack()->show();
}

void ShopWindow::close() {
  PlaceholderView::close();
  items::BoxGrid::isOpenShop() = false;
}

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::ShopView> View::shop() { return createObject<commerce::ShopView>(); }
std::shared_ptr<commerce::FamilyShopView> View::familyshop() {
  return createObject<commerce::FamilyShopView>();
}

}  // namespace core
