/*
 * Checks, with two windows on a test stage, that a pointer press on a registered drag handle moves
 * the focus to the window holding that handle.
 */
#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "core/structure/PopUp.h"
#include "ui/DragView.h"
#include "ui/IDrag.h"

namespace core::testing {
namespace {

// Two windows that the rule lists let stand side by side.
struct ShopView : TestWindow {
  ShopView() : TestWindow(300, 200) {}
};
struct PackageView : TestWindow {
  PackageView() : TestWindow(200, 100) {}
};

class DragViewTest : public ViewFixture {
 protected:
  DragViewTest() { makeView(); }
};

TEST_F(DragViewTest, APressOnAHandleGivesItsWindowTheFocus) {
  const auto shop = view->getView<ShopView>();
  const auto pack = view->getView<PackageView>();
  shop->show();
  pack->show();
  // The window shown last has the focus, so the press has to take it away from pack.
  ASSERT_EQ(popup().focusView(), pack.get());
  ui::IDrag& drag = view->dragV()->drag();
  EXPECT_EQ(&drag, &view->dragV()->drag());
  drag.addTarget(shop->m_content, shop->m_content);
  // The input takes stage coordinates, so the point inside the content is converted first.
  const auto at = shop->m_content->localToGlobal({10, 10});
  stage->input().pointerDown(at.x, at.y);
  EXPECT_EQ(popup().focusView(), shop.get());
  stage->input().pointerUp(at.x, at.y);
  drag.removeTarget(shop->m_content);
  EXPECT_TRUE(drag.targets().empty());
}

}  // namespace
}  // namespace core::testing
