/*
 * Draws the ranking window from the lists RankInfo holds and reports taps through callbacks; it
 * sends no requests itself. configBaseUI has to run first, as it wires the movie's children and
 * builds the two grids that update fills. The chosen kind sits in the run's context: a tab tap
 * stores it and then calls the owner, which either asks the server or calls update. Movie children
 * are found by name, and a missing one is skipped.
 */
#include "commerce/Rank.h"

#include <vector>

#include "character/PlayerController.h"
#include "commerce/RankData.h"
#include "commerce/RankFamilyIem.h"
#include "commerce/RankInfo.h"
#include "commerce/RankItem.h"
#include "commerce/RankType.h"
#include "commerce/RankViewLang.h"
#include "core/RunContext.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/mvc/window/View.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"

namespace commerce {

namespace {

struct State {
  int currentRankType = RankData::EM_TYPE_RANK_LEVEL;
};

// The tabs and the kind each shows.
struct Tab {
  const char* name;
  int kind;
};
constexpr Tab kTabs[] = {{"_levelrank", RankData::EM_TYPE_RANK_LEVEL},
                         {"_wealthRank", RankData::EM_TYPE_RANK_MONEY},
                         {"_familyrank", RankData::EM_TYPE_RANK_FAMILY}};

constexpr int kChosen = 2;
constexpr int kNotChosen = 1;

bool familyKind() { return Rank::currentRankType() == RankData::EM_TYPE_RANK_FAMILY; }

// Points into the stored list, so the result holds only until that list is refilled. Null also
// covers a list that has not arrived yet.
const RankInfo* ownRow() {
  return familyKind() ? RankInfo::selfFamily() : RankInfo::self(Rank::currentRankType());
}

}  // namespace

int& Rank::currentRankType() { return core::RunContext::current().get<State>().currentRankType; }

Rank::Rank() { setSpriteInstance("win", ASSET); }

Rank::~Rank() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr Rank::content() const {
  if (!m_content) {
    m_content = core::DisplayObjectWrapper::create(_spriteInstance,
                                                   static_cast<int>(_spriteInstance->width()),
                                                   static_cast<int>(_spriteInstance->height()));
  }
  return m_content;
}

void Rank::configBaseUI() {
  TitleWindow::configBaseUI();
  for (const Tab& tab : kTabs) {
    const auto clip = getChild(tab.name);
    if (!clip) continue;
    // The kind is stored before the callback runs, because RankView::ClickRankType reads it to
    // choose the request. Calling a local copy lets the callback lead to clear, which empties
    // m_onRankType, without destroying the function being run.
    m_listeners.listen(*clip, platform::MouseEvent::CLICK,
                       [this, kind = tab.kind](platform::Event&) {
                         currentRankType() = kind;
                         if (const auto callback = m_onRankType) callback();
                       });
  }
  if (const auto title = getChild("_title")) title->setVisible(true);
  if (const auto title = getChild("_titlefamily")) title->setVisible(false);
  if (const auto panel = std::dynamic_pointer_cast<platform::Sprite>(getChild("_selfinfo"))) {
    panel->setMouseChildren(false);
    panel->setButtonMode(true);
    m_listeners.listen(*panel, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { selfInfoClick(); });
  }
  m_menu.setBoxWidth(MENU_WIDTH);
  m_menu.setOnSendData([this](const chat::DownBoxRecord& record, const std::any& player) {
    // The pointer form of any_cast gives null instead of throwing when the data is not a RankInfo;
    // such a choice is ignored.
    const auto* row = std::any_cast<RankInfo>(&player);
    if (const MenuCallback callback = m_onMenu; row && callback) callback(record.id, *row);
  });
  m_menu.content()->setVisible(false);
  _spriteInstance->addChild(m_menu.content());
  for (const char* name : {"_monthup", "_accumulation"}) {
    if (const auto button = getChild(name)) button->setVisible(false);
  }
  // The placeholder only marks a position, read before it is removed. Both grids go to that spot,
  // and update shows one of them at a time.
  double x = 0;
  double y = 0;
  if (const auto place = getChild("_continer")) {
    x = place->x();
    y = place->y();
    _spriteInstance->removeChild(place);
  }
  m_playerGrid = makeGrid(false, x, y);
  m_familyGrid = makeGrid(true, x, y);
}

std::shared_ptr<shell::PageGrid> Rank::makeGrid(bool family, double x, double y) {
  auto grid = shell::PageGrid::create(1, PAGE_ROWS, 0, 0);
  grid->setX(x);
  grid->setY(y);
  grid->setNewItemFunction([family]() -> shell::IPageGridItemPtr {
    if (family) return std::make_shared<RankFamilyIem>();
    return std::make_shared<RankItem>();
  });
  grid->setVisible(false);
  _spriteInstance->addChild(grid);
  return grid;
}

void Rank::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto callback = m_onClose) callback();
}

void Rank::update(int page) {
  m_page = page;
  const int kind = currentRankType();
  const bool family = familyKind();
  // Every row is copied into an object of its own, so the grid's data stays valid when a later
  // reply refills the stored list.
  std::vector<shell::PageGrid::Datum> rows;
  for (const RankInfo& row : RankInfo::getRankList(kind)) {
    rows.push_back(std::make_shared<const RankInfo>(row));
  }
  const auto& shown = family ? m_familyGrid : m_playerGrid;
  const auto& hidden = family ? m_playerGrid : m_familyGrid;
  shown->setDataProvide(std::move(rows));
  shown->setVisible(true);
  hidden->setVisible(false);
  // Pages count from 1 here and from 0 in the grid, so page 2 becomes index 1. The family grid is
  // not moved, which is why selfInfoClick sets its page after calling this method.
  if (!family) m_playerGrid->setPageIndex(page - 1);

  const auto& player = *core::Controller::getInstance().playerCtrl();
  const RankInfo* own = ownRow();
  const auto text = [this](const char* name, const std::string& value) {
    setText(_spriteInstance, name, value);
  };
  const auto label = [this](const std::string& value) {
    setText(getChild("_selfinfo"), "_info", value);
  };
  if (family) {
    label(RankViewLang::familyrank());
    text("_infoext", RankViewLang::buildvalue());
    if (own) {
      setSelf(std::to_string(own->rank), std::to_string(own->level), std::to_string(own->value));
    } else {
      setSelf(RankViewLang::NONE, RankViewLang::NONE, RankViewLang::NONE);
    }
  } else {
    label(RankViewLang::selfrank());
    const auto* role = player.roleInfo();
    const std::int64_t exp = role ? role->exp : 0;
    if (own) {
      setSelf(std::to_string(own->rank), std::to_string(own->level), std::to_string(own->value));
    } else {
      setSelf(RankViewLang::NOT_RANKED, std::to_string(player.level()), std::to_string(exp));
    }
    const bool wealth = kind == RankData::EM_TYPE_RANK_MONEY;
    const std::string valueLabel = wealth ? RankViewLang::money() : RankViewLang::exp();
    text("_infoext", valueLabel);
    setText(getChild("_title"), "_extendvalue", valueLabel);
    // Has to follow setSelf, which writes the same field: the coins held now replace the listed
    // value. With 500 in the list and 620 in hand, 620 is shown.
    if (wealth) setText(getChild("_exp"), "_page", std::to_string(player.coins()));
  }
  if (const auto title = getChild("_title")) title->setVisible(!family);
  if (const auto title = getChild("_titlefamily")) title->setVisible(family);
  for (const Tab& tab : kTabs) {
    if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(getChild(tab.name))) {
      clip->gotoAndStop(tab.kind == kind ? kChosen : kNotChosen);
    }
  }
  text("_updateime", RankViewLang::UpdateTime() + (family ? RankViewLang::UpdateRealTime()
                                                          : RankType::getRankType(kind).time));
}

void Rank::setSelf(const std::string& rank, const std::string& level, const std::string& value) {
  setText(getChild("_rank"), "_page", rank);
  setText(getChild("_level"), "_page", level);
  setText(getChild("_exp"), "_page", value);
}

// A null holder, one that cannot have children, or a missing text field ends the call quietly, so
// callers pass the result of getChild unchecked.
void Rank::setText(const platform::DisplayObjectPtr& holder, const char* child,
                   const std::string& text) {
  const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder);
  if (!container) return;
  if (const auto field =
          std::dynamic_pointer_cast<platform::TextField>(container->getChildByName(child))) {
    field->setText(text);
  }
}

void Rank::selfInfoClick() {
  const RankInfo* own = ownRow();
  if (!own) {
    core::View::getInstance().showTip(familyKind() ? RankViewLang::noFamilyrank()
                                                   : RankViewLang::norank());
    return;
  }
  const auto& list = RankInfo::getRankList(currentRankType());
  // The offset works because ownRow points into this same list and update hands the rows over in
  // its order. Offset 4 gives 4 / 5 + 1 = 1, offset 5 gives page 2.
  const int page = static_cast<int>(own - list.data()) / PAGE_ROWS + 1;
  update(page);
  if (familyKind()) m_familyGrid->setPageIndex(page - 1);
}

std::vector<chat::DownBoxRecord> Rank::menuOf(const RankInfo& row) {
  // Tested before isself, which compares the guid with the player's and so does not fit a family
  // row. RankInfo::RankDetail leaves bFamily false, so whoever fills the family list has to set
  // it.
  if (row.bFamily) return {{RankViewLang::lookup(), LOOKUP}};
  if (row.isself()) return {};
  return {{RankViewLang::lookup(), LOOKUP},
          {RankViewLang::AddFriend(), ADD_FRIEND},
          {RankViewLang::Mail(), MAIL},
          {RankViewLang::Chat(), CHAT}};
}

void Rank::clear() {
  m_listeners.clear();
  // Both grids are null until configBaseUI has run. Clearing the rows removes their listeners and
  // click callbacks.
  for (const auto& grid : {m_playerGrid, m_familyGrid}) {
    if (!grid) continue;
    for (const auto& item : grid->itemList()) item->clear();
    grid->clear();
  }
  m_menu.clear();
  if (m_menu.content()->parent()) _spriteInstance->removeChild(m_menu.content());
  // Releases whatever the callbacks captured. A close or tab callback that led here goes on
  // running from its caller's copy.
  m_onClose = nullptr;
  m_onRankType = nullptr;
  m_onMenu = nullptr;
  baseClear();
}

}  // namespace commerce
