/*
 * Controls the information window of one family. Showing it starts two server requests and the
 * asset loading side by side, and these may finish in either order, so _serverback remembers a
 * reply that came before the layout existed. Drawing reads the registry by GUID and not the reply
 * itself, which lets both replies share one callback.
 */
#include "family/FamilyViewInfoView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/ApplyJoinFamily.h"
#include "family/Family.h"
#include "family/FamilyCreateLang.h"
#include "family/FamilyViewInfo.h"
#include "family/Mod_Family.h"
#include "platform/core/WhileAlive.h"

namespace family {

FamilyViewInfoView::FamilyViewInfoView() = default;
FamilyViewInfoView::~FamilyViewInfoView() = default;

void FamilyViewInfoView::settle(const std::string& className, core::View* view,
                                core::Controller* ctrl, core::Data* data, core::SuperBase* base) {
  SubView::settle(className, view, ctrl, data, base);
  // Made once and kept in a member, because clear must name the same listener that show passed to
  // the requests.
  m_onServerBack = core::DataListener(
      platform::whileAlive(this, [](FamilyViewInfoView& self) { self.onServerBack(); }));
}

void FamilyViewInfoView::show() {
  if (inStage()) {
    update();
    return;
  }
  // Reset before the requests go out, so that only a reply to this opening counts.
  _serverback = false;
  Family::Detail(guid, m_onServerBack);
  Family::RequestMemberList(guid, m_onServerBack);
  loadAssets(
      FamilyViewInfo::ASSET, [this] { open(); }, FamilyCreateLang::viewLoadAssets());
}

void FamilyViewInfoView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyViewInfo>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setApply([this] { Apply(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // Covers replies that came while the assets were loading, when update had no layout to draw
  // into.
  if (_serverback) update();
}

void FamilyViewInfoView::onServerBack() {
  _serverback = true;
  update();
}

void FamilyViewInfoView::update() {
  // Does nothing until the layout is built; open catches up on what was missed.
  if (m_layout) m_layout->update(guid);
}

void FamilyViewInfoView::Apply() {
  // A refusal is shown as a tip, and no application is sent.
  if (const std::string refusal = ApplyJoinFamily::applyRefusal(guid); !refusal.empty()) {
    _view->showTip(refusal);
    return;
  }
  Family::Apply(guid);
}

void FamilyViewInfoView::close() {
  leaveWindowLayer();
  clear();
}

void FamilyViewInfoView::clear() {
  if (_data != nullptr) {
    // The one listener waits under both message ids, so it is cancelled under each. A late reply
    // then does not redraw a closed window.
    _data->cancelPatch(Mod_Family::DETAIL, m_onServerBack);
    _data->cancelPatch(Mod_Family::MEMBERLIST, m_onServerBack);
  }
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyViewInfoView> View::familyinfoview() {
  return createObject<family::FamilyViewInfoView>();
}

}  // namespace core
