/*
 * Runs a feature's battle from its Feature record, so the launchers mostly supply data. The
 * caller's report is copied to _warData, addonWarIcon adds the feature's art to the load list,
 * createTarget sets up the window, and onCloseHandler frees everything and reports the outcome.
 */
#include "battle/view/FeatureWarView.h"

#include <utility>

#include "battle/War.h"
#include "battle/WarAwardLine.h"
#include "battle/WarData.h"
#include "battle/WarType.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/URI.h"

namespace battle {

// The base is initialised first, so kind is read before feature is moved from.
FeatureWarView::FeatureWarView(Feature feature)
    : SuperWarView(feature.kind), m_feature(std::move(feature)) {}

void FeatureWarView::loadRoleResource() {
  _warData = warData;
  WarView::loadRoleResource();
}

void FeatureWarView::addonWarIcon(ResourceList& list) {
  const std::string folder = m_feature.folder();
  list.signs.emplace_back(WAR_ICON);
  list.urls.push_back(folder + "war_icon.png");
  list.signs.emplace_back(BACKGROUND);
  list.urls.push_back(folder + "1" + launcher::URI::MOVIE_SUFFIX);
}

void FeatureWarView::createTarget() {
  hideLoadingPanel();
  const auto war = newWar();
  war->setWarData(_warData);
  if (_warData) _warData->offset = WarType::WAR_OFFSETS.at(m_feature.offsetKind);
  if (m_feature.autoClose) war->setAutoClose(true);
  // awardText is null by default, so a feature whose award is not None must set it.
  if (showsAward()) {
    war->setSportAwardText(warAwardLine(m_feature.awardText(), awardCoin, awardFame));
  }
  if (m_feature.removesMask) _popupLayer->removeMask();
}

void FeatureWarView::onCloseHandler(bool win) {
  clear();
  clearRoles();
  closeWar();
  if (onClose) onClose(win);
  if (m_feature.showsItemTipAfter) showItemTip(true);
}

std::string FeatureWarView::loadInfo() const {
  return m_feature.loadInfo != nullptr ? m_feature.loadInfo() : WarView::loadInfo();
}

bool FeatureWarView::showsAward() const {
  switch (m_feature.award) {
    case Award::None:
      return false;
    case Award::WhenCoin:
      // With 0 coins and 50 reputation, WhenCoin shows no line but WhenCoinOrFame does.
      return awardCoin != 0;
    case Award::WhenCoinOrFame:
      return awardCoin != 0 || awardFame != 0;
  }
  return false;
}

}  // namespace battle
