/*
 * Plays duel reports in sequence and keeps loaded art between fights. loadResources starts a fight
 * from warData; when its window closes, onCloseHandler either moves on to the next report through
 * loadFollowUp or finishes in endSequence. Follow-up loading is asynchronous, so m_listId and
 * m_newSigns hold the pending load until it completes or fails.
 */
#include "battle/view/DanTiaoWarView.h"

#include <algorithm>
#include <utility>

#include "battle/IWar.h"
#include "battle/WarData.h"
#include "battle/WarType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "formation/DanTiaoData.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/core/WhileAlive.h"

namespace battle {

DanTiaoWarView::DanTiaoWarView()
    : FeatureWarView({.kind = WarType::DanTiaoWar,
                      .offsetKind = WarType::DanTiaoWar,
                      .folder = [] { return launcher::URI::mapUrl() + "danTiao/"; },
                      .autoClose = true}) {}

DanTiaoWarView::~DanTiaoWarView() {
  // A nonzero id means a list is still loading; the completion and failure callbacks both reset
  // it, so a finished load is not stopped here.
  if (m_listId != 0) launcher::File::stopLoadList(m_listId);
}

void DanTiaoWarView::loadResources() {
  removeTimeOut();
  _warData = warData;
  loadRoleResource();
}

void DanTiaoWarView::onCloseHandler(bool win) {
  if (_target) _target->close();
  if (!continuous) {
    endSequence(win);
    return;
  }
  const auto& reports = _data->danTiao()->warDataList();
  ++warIndex;
  // With three reports, closing the fight at index 2 makes warIndex 3, which is past the end, so
  // the sequence finishes with that last fight's outcome.
  if (warIndex < 0 || static_cast<std::size_t>(warIndex) >= reports.size()) {
    endSequence(win);
    return;
  }
  closeTempWar();
  warData = reports[static_cast<std::size_t>(warIndex)];
  _warData = warData;
  loadFollowUp();
}

void DanTiaoWarView::closeWar() {
  _popupLayer->closeView(*this);
  _popupLayer->removeMask();
  _requested = false;
  _view->openEvent();
}

void DanTiaoWarView::loadFollowUp() {
  _popupLayer->addMask(false, 1);
  const ResourceList list = extractRoleData();
  ResourceList fresh;
  for (std::size_t i = 0; i < list.urls.size(); ++i) {
    // Skipping a URL skips its sign as well, so the two fresh lists stay aligned by index.
    if (std::find(_loadedUrls.begin(), _loadedUrls.end(), list.urls[i]) != _loadedUrls.end()) {
      continue;
    }
    fresh.signs.push_back(list.signs[i]);
    fresh.urls.push_back(list.urls[i]);
  }
  if (fresh.urls.empty()) {
    render();
    return;
  }
  // Recorded when the load starts, not when it completes; a failed load ends the sequence, so no
  // later fight of it relies on the absent files.
  _loadedSigns.insert(_loadedSigns.end(), fresh.signs.begin(), fresh.signs.end());
  _loadedUrls.insert(_loadedUrls.end(), fresh.urls.begin(), fresh.urls.end());
  m_newSigns = fresh.signs;
  m_listId = launcher::File::loadList(
      fresh.urls,
      platform::whileAlive(this,
                           [](DanTiaoWarView& self, const std::vector<launcher::FilePtr>& files) {
                             self.m_listId = 0;
                             const auto signs = std::exchange(self.m_newSigns, {});
                             // Files are paired with signs by position, so m_newSigns must keep
                             // the order of the URLs passed to loadList.
                             for (std::size_t i = 0; i < files.size() && i < signs.size(); ++i) {
                               self.getExportObject(signs[i], files[i]);
                             }
                             self.render();
                           }),
      launcher::ListProgress(platform::whileAlive(
          this,
          [](DanTiaoWarView& self, int count, int index, int percent, const std::string&) {
            self._view->showLoading(LOAD_FOLLOW_UP, percent, index, count);
          })),
      {},
      // A file that cannot be loaded ends the sequence rather than leaving the black mask up.
      platform::whileAlive(this, [](DanTiaoWarView& self, int) {
        self.m_listId = 0;
        self.m_newSigns.clear();
        self._view->hideLoading();
        self.endSequence(false);
      }));
}

void DanTiaoWarView::endSequence(bool win) {
  // The position and flag are reset before onClose runs, so the callback already sees warIndex 0
  // and inWar false.
  warIndex = 0;
  inWar = false;
  closeWar();
  clear();
  if (onClose) onClose(win);
  showItemTip(true);
}

}  // namespace battle

namespace core {

std::shared_ptr<battle::DanTiaoWarView> View::danTiaoWar() {
  return createObject<battle::DanTiaoWarView>();
}

}  // namespace core
