/*
 * Loads the movies of PetInfoExt and RoleInfo where missing, one after the other, then hands over
 * to the derived class's render().
 */
#include "role/PetWindow.h"

#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "role/AssetLoadLang.h"
#include "role/PetInfoExt.h"
#include "role/RoleInfo.h"

namespace role {

void PetWindow::show() {
  // The first load comes back through show(), so the second movie is still checked.
  if (!_view->hasResource(PetInfoExt::ASSET)) {
    loadAssets(
        PetInfoExt::ASSET, [this] { show(); }, AssetLoadLang::LOAD_PET_INFO());
  } else if (!_view->hasResource(RoleInfo::ASSET)) {
    loadAssets(
        RoleInfo::ASSET, [this] { render(); }, AssetLoadLang::LOAD_PET_INFO());
  } else {
    render();
  }
}

void PetWindow::close() {
  leaveWindowLayer();
}

}  // namespace role
