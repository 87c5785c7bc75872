/*
 * Carries the steps the sweep views share: loading the movie, placing the window, sending requests
 * and leaving for other windows. settle() has to run first, since it supplies the data and view
 * used here and builds m_update, which leads replies back to the derived view's update().
 */
#include "challenge/SweepView.h"

#include "challenge/Mod_SaoDang.h"
#include "challenge/SaoDangData.h"
#include "challenge/SaoDangViewLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "crafting/Equip.h"
#include "crafting/EquipView.h"
#include "platform/core/WhileAlive.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace challenge {

void SweepView::settle(const std::string& className, core::View* view, core::Controller* ctrl,
                       core::Data* data, core::SuperBase* base) {
  SubView::settle(className, view, ctrl, data, base);
  m_update = core::DataListener(
      platform::whileAlive(this, [](SweepView& self) { self.update(); }));
}

std::shared_ptr<SaoDangData> SweepView::model() const { return _data->saoDang(); }

// The render callback may run before this returns, or later once the load is done, so callers must
// not rely on either.
void SweepView::open(const std::string& asset, std::function<void()> render) {
  if (_view->hasResource(asset)) {
    render();
    return;
  }
  loadAssets(asset, std::move(render), SaoDangViewLang::Loading());
}

void SweepView::putOnLayer(const platform::DisplayObjectContainerPtr& content) {
  _popupLayer->closeAll();
  _popupLayer->addView(self(), content);
}

void SweepView::request(const core::ValueList& fields, const core::DataListener& listener) {
  // Stop and close go out back to back under this same action, so neither may be held as a repeat
  // of the other.
  _data->call(Mod_SaoDang::SAO_DANG_ACTION, listener, fields, false);
}

// The stop is sent even when no sweep runs, as confirmStop() goes straight on in that case. The
// mission is read once, so both requests name the same one.
void SweepView::sendStopAndClose() {
  const int mission = model()->missionId;
  request({SaoDangData::SAODANG_REQUEST_STOP, -1, -1, mission, -1});
  request({SaoDangData::SAODANG_REQUEST_CLOSE, -1, -1, mission, -1});
  _popupLayer->closeView(*this);
}

void SweepView::stopPractice() {
  // With no current map there is no practice to stop, and the call does nothing.
  if (const auto& map = _view->screen()->currentMap()) map->stopPractice();
}

void SweepView::openForge() {
  const auto forge = _view->equip();
  // The state is set before show(), so the window already has it when it opens.
  forge->currState = crafting::Equip::STATE_UPLEVEL;
  forge->show();
}

}  // namespace challenge
