/*
 * Runs the family list window: it requests the lists, loads the movie, and turns the layout's
 * clicks into applications, searches and other windows. List replies set _serverback and redraw
 * through updata(). A search has two possible ends, a detail reply or a result saying the name
 * does not exist, and both go through detachSearch(). settle() must run first, as it makes the
 * listeners the other methods use.
 */
#include "family/FamilySearchView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "family/ApplyJoinFamily.h"
#include "family/Family.h"
#include "family/FamilyCreateView.h"
#include "family/FamilyEnum.h"
#include "family/FamilySearch.h"
#include "family/FamilySearchLang.h"
#include "family/FamilySignSelectView.h"
#include "family/FamilyViewInfoView.h"
#include "family/Mod_Family.h"
#include "platform/core/WhileAlive.h"

namespace family {

FamilySearchView::FamilySearchView() = default;
FamilySearchView::~FamilySearchView() = default;

void FamilySearchView::settle(const std::string& className, core::View* view,
                              core::Controller* ctrl, core::Data* data, core::SuperBase* base) {
  // The base class settles first. The listeners are made here and not in the constructor because
  // whileAlive() holds the view weakly, which needs a view that already has an owner.
  SubView::settle(className, view, ctrl, data, base);
  m_onServerBack = core::DataListener(
      platform::whileAlive(this, [](FamilySearchView& self) { self.onServerBack(); }));
  m_onSearchBack = core::DataListener(
      platform::whileAlive(this, [](FamilySearchView& self) { self.onSearchBack(); }));
  m_onOperatorResult = core::DataListener(
      platform::whileAlive(this, [](FamilySearchView& self) { self.onOperatorResult(); }));
  // Attached once and not cancelled by clear(), so results are heard while the window is closed
  // too.
  Family::AddOperatorPatch(m_onOperatorResult);
}

void FamilySearchView::show() {
  if (inStage()) {
    if (m_layout) m_layout->updata();
    return;
  }
  // Reset before the requests, so that open() does not take a reply of an earlier opening for a
  // new one. Loading and replies may finish in either order: if a reply is first, open() draws the
  // list; if the movie is first, onServerBack() does.
  _serverback = false;
  Family::FamilyList(m_onServerBack);
  Family::RequestApplyList(m_onServerBack);
  loadAssets(
      FamilySearch::ASSET, [this] { open(); }, FamilySearchLang::LoadAssets());
}

void FamilySearchView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilySearch>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setJoinClick([this](const std::string& guid) { onJoinClick(guid); });
    m_layout->setViewClick([this](const std::string& guid) { onViewClick(guid); });
    m_layout->setSearch([this](const std::string& name) { onSearch(name); });
    m_layout->setCreate([this] { onCreate(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  if (_serverback) m_layout->updata();
}

void FamilySearchView::onServerBack() {
  _serverback = true;
  if (m_layout) m_layout->updata();
}

void FamilySearchView::onJoinClick(const std::string& guid) {
  // A non-empty text is the reason for refusing; it is shown and no application is sent.
  if (const std::string refusal = ApplyJoinFamily::applyRefusal(guid); !refusal.empty()) {
    _view->showTip(refusal);
    return;
  }
  Family::Apply(guid);
  // Asks for the applications again; the reply redraws the rows through onServerBack().
  Family::RequestApplyList(m_onServerBack);
}

void FamilySearchView::onViewClick(const std::string& guid) {
  const auto info = _view->familyinfoview();
  // Set before show(), so that the window opens with this family.
  info->guid = guid;
  info->show();
}

void FamilySearchView::onSearch(const std::string& name) {
  if (name.empty()) {
    _view->showTip(FamilySearchLang::SearchNameNull());
    return;
  }
  // Kept because onSearchBack() gets no name with the reply and has to look the family up by it.
  _searchName = name;
  m_searching = true;
  _data->patch(Mod_Family::DETAIL, m_onSearchBack);
  Family::Search(name);
}

void FamilySearchView::onSearchBack() {
  // Detaches even if the window is gone, so one search takes one detail reply.
  detachSearch();
  if (!m_layout) return;
  const auto found = Family::getFamilyByName(_searchName);
  // If the record is not found, the invalid guid stands in for it and the layout looks that up
  // instead.
  m_layout->updataSearchResult(found ? found->guid : core::DataUtils::GUID_INVALID);
}

// A name that matches no family gets result 58 and never a detail reply: the search ends
// there with no row, so no later detail reply, whoever asked for it, is taken for its answer.
void FamilySearchView::onOperatorResult() {
  switch (Family::OPERATOR_RESULT()) {
    case FamilyEnum::FAMILY_SEARCH_NOT_EXIST:
      // Without a search of this window under way, the result is not its own and the rows stay.
      if (!m_searching) break;
      detachSearch();
      if (m_layout) m_layout->updataSearchResult(core::DataUtils::GUID_INVALID);
      break;
    case FamilyEnum::FAMILY_RECRUITED:
      close();
      break;
    default:
      break;
  }
}

void FamilySearchView::detachSearch() {
  m_searching = false;
  _data->cancelPatch(Mod_Family::DETAIL, m_onSearchBack);
}

// The logo picker sits inside the creation window, without a frame of its own.
void FamilySearchView::onCreate() {
  // Set before the creation window is shown.
  _view->familysign()->bShowBg = false;
  _view->familycreate()->show();
}

void FamilySearchView::close() {
  leaveWindowLayer();
  clear();
}

void FamilySearchView::clear() {
  // _data may still be null if the view is cleared before it is settled, and detachSearch() uses
  // it.
  if (_data != nullptr) detachSearch();
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilySearchView> View::familysearch() {
  return createObject<family::FamilySearchView>();
}

}  // namespace core
