/*
 * Draws the tower window and turns its taps into callbacks, keeping the state that decides which
 * buttons show. configBaseUI finds the movie's parts, then makes the tree and opens the first tab.
 * setCurrentLayer does the central work: it picks the start or auto button from _maxLayer and
 * _autoState, moves or rebuilds the tree, and fills the panel and its awards from TowerType. The
 * best layer, the climb state and a reset mark therefore have to be set before the layer. After
 * clear() the tree is gone and setCurrentLayer does nothing.
 */
#include "challenge/tower/TowerExt.h"

#include "battle/WarLang.h"
#include "challenge/tower/TowerLang.h"
#include "challenge/tower/TowerTree.h"
#include "challenge/tower/TowerType.h"
#include "commerce/RankInfo.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/protocols/DataUtils.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "launcher/Config.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace challenge::tower {

namespace {

constexpr double TREE_X = 100;
constexpr double TREE_Y = 370;
constexpr int LAST_LAYER = 100;
constexpr const char* NONE = "无";

}  // namespace

TowerExt::TowerExt(platform::Loop& loop) : m_loop(loop) {
  m_rowGuids.fill(core::DataUtils::GUID_INVALID);
  setSpriteInstance("TowerExt", ASSET);
}

// Destroys the tree only when clear() has not run, since clear() leaves _tree empty.
TowerExt::~TowerExt() {
  if (_tree) _tree->destroy();
}

// Null until the sprite exists. The wrapper is then made once, 800 by 480 times the map scale, and
// later calls return the same one.
platform::DisplayObjectContainerPtr TowerExt::content() const {
  if (!m_content && _spriteInstance) {
    m_content = core::DisplayObjectWrapper::create(
        _spriteInstance, static_cast<int>(800 * launcher::Config::MapScaleX()),
        static_cast<int>(480 * launcher::Config::MapScaleY()));
  }
  return m_content;
}

std::shared_ptr<platform::TextField> TowerExt::infoText(const std::string& name) const {
  return ui::requirePart<platform::TextField>(*m_info, name);
}

void TowerExt::configBaseUI() {
  TitleWindow::configBaseUI();
  m_canvas = ui::requirePart<platform::Sprite>(*this, "_canvas");
  // The mask takes the canvas's size before the tree is added to it, so the tree's own extent does
  // not widen the visible window.
  auto mask = std::make_shared<platform::Shape>();
  mask->graphics().beginFill(0x000000);
  mask->graphics().drawRect(0, 0, m_canvas->width(), m_canvas->height());
  mask->graphics().endFill();
  mask->setX(m_canvas->x());
  mask->setY(m_canvas->y());
  _spriteInstance->addChild(mask);
  m_canvas->setMask(mask);
  m_info = ui::requirePart<platform::Sprite>(*this, "_info");
  m_top = ui::requirePart<platform::Sprite>(*this, "_top");
  _refresh = ui::requirePart<ui::Button>(*this, "_refresh");
  _start = ui::requirePart<ui::Button>(*this, "_start");
  _auto = ui::requirePart<ui::Button>(*this, "_auto");
  _autoMC = ui::requirePart<platform::MovieClip>(*this, "_autoMC");
  _autoMC->gotoAndStop(1);
  m_listeners.listen(*_refresh, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (_onReset) _onReset();
  });
  m_listeners.listen(*_start, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (_onStart) _onStart();
  });
  m_listeners.listen(*_auto, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (_onAuto) _onAuto();
  });
  for (int i = 0; i < 3; ++i) {
    auto tab = ui::requirePart<platform::MovieClip>(*this, "_tab" + std::to_string(i));
    // With its children out of mouse handling, the tab itself is the target of a tap on any part
    // of it.
    tab->setMouseChildren(false);
    tab->setButtonMode(true);
    m_listeners.listen(*tab, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      tabIndex(i);
      // The list is asked for again at each tap on the third tab; calling tabIndex(2) directly
      // sends no request.
      if (i == 2 && _onGetTop) _onGetTop();
    });
    m_tabs[static_cast<std::size_t>(i)] = std::move(tab);
  }
  for (int i = 0; i < AWARD_FIELDS; ++i) {
    auto field = infoText("_item" + std::to_string(i));
    m_listeners.listen(*field, platform::MouseEvent::CLICK, [this, i](platform::Event& event) {
      // Keeps the tap from bubbling on to listeners of the field's ancestors.
      event.stopPropagation();
      onAwardTap(i);
    });
    m_awardFields[static_cast<std::size_t>(i)] = std::move(field);
  }
  for (int i = 0; i < TOP_ROWS; ++i) {
    auto row = ui::requirePart<platform::Sprite>(*m_top, "_t" + std::to_string(i));
    row->setMouseChildren(false);
    // Rows take no taps until updateTopList gives them a player.
    row->setMouseEnabled(false);
    m_listeners.listen(*row, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      const std::string& guid = m_rowGuids[static_cast<std::size_t>(i)];
      if (guid != core::DataUtils::GUID_INVALID && _onLookUp) _onLookUp(guid);
    });
    m_rows[static_cast<std::size_t>(i)] = std::move(row);
  }
  // The log scrolls in a holder where its field stood.
  _reward = ui::requirePart<platform::TextField>(*this, "_reward");
  m_logHolder = std::make_shared<platform::Sprite>();
  // The holder takes over the field's position before the field goes to 0, 0 inside it, so the
  // text stays where it stood.
  m_logHolder->setX(_reward->x());
  m_logHolder->setY(_reward->y());
  _reward->setX(0);
  _reward->setY(0);
  _spriteInstance->removeChild(_reward);
  m_logHolder->addChild(_reward);
  _spriteInstance->addChild(m_logHolder);
  m_logScroll = ui::ScrollBar::create();
  m_logScroll->setShowWidth(240);
  m_logScroll->setShowHeight(332);
  m_logScroll->setMoveNum(2);
  m_logScroll->setListBackAlpha(1);
  m_logScroll->setVisibleScrollbar(false);
  m_logScroll->setShowBottom(true);
  m_logScroll->setTarget(m_logHolder);
  makeTree();
  _auto->setVisible(false);
  tabIndex(0);
}

// Used for the first tree and again after a reset, so the tip service and player sign kept in this
// object are handed over each time. The tap handler reads _onStart when it runs, so a callback set
// after the tree was made still works.
void TowerExt::makeTree() {
  _tree = std::make_unique<TowerTree>(m_loop);
  _tree->setTip(_tip);
  _tree->onFightMonster = [this] {
    if (_onStart) _onStart();
  };
  _tree->playerSign = _playerSign;
  _tree->content()->setX(TREE_X);
  _tree->content()->setY(TREE_Y);
  m_canvas->addChild(_tree->content());
}

void TowerExt::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: closing releases this layout.
  if (const auto callback = _onClose) callback();
}

void TowerExt::setTip(shell::ITip* tip) {
  _tip = tip;
  if (_tree) _tree->setTip(tip);
}

void TowerExt::setOnStart(std::function<void()> callback) { _onStart = std::move(callback); }

void TowerExt::setPlayerSign(const std::string& sign) {
  _playerSign = sign;
  if (_tree) _tree->playerSign = sign;
}

// Chooses the reset button's hover tip. A value of 0 gives the text for no resets left, while 2
// gives one of the other two by _firstRefresh, so setFirstRefresh has to come first. Without a tip
// service the value is dropped and setTip does not make up for it, so setTip has to come earlier
// too.
void TowerExt::setLeftTimes(int value) {
  if (_tip == nullptr) return;
  std::string tip = TowerLang::NO_LEFT_REFRESH_TIMES();
  if (value >= 1) tip = _firstRefresh ? TowerLang::FIRST_REFRESH() : TowerLang::NOT_FIRST_REFRESH();
  _tip->addTarget(_refresh, tip);
}

void TowerExt::setIsStop(bool value) {
  // A running climb only sets the flag here; setCurrentLayer reads it for the auto button and the
  // tree's move.
  if (!value) {
    _autoState = true;
    return;
  }
  _isStop = true;
  _autoState = false;
  // With a best layer of 35 the limit is 25: layer 25 still offers the climb and layer 26 does
  // not.
  _auto->setVisible(_currentLayer <= _maxLayer - LIIMT);
  _refresh->setVisible(true);
  _start->setVisible(true);
  _autoMC->gotoAndStop(1);
}

void TowerExt::startAuto() {
  _auto->setVisible(false);
  _refresh->setVisible(false);
  _isStop = false;
  _autoState = true;
  _autoMC->gotoAndPlay(2);
}

// Ends the climb's look without testing the layer, unlike setIsStop(true), and leaves the start
// button as it is.
void TowerExt::resetAutoState() {
  _auto->setVisible(true);
  _refresh->setVisible(true);
  _isStop = true;
  _autoState = false;
  _autoMC->gotoAndStop(1);
}

void TowerExt::setCurrentLayer(int value) {
  // clear() has released the tree, which the code below uses without a null check.
  if (m_released) return;
  // The old tree goes only now, when the first layer after the reset arrives. Clearing
  // m_firstShown makes the new tree take the placing branch below.
  if (_resetState) {
    _resetState = false;
    _tree->destroy();
    m_canvas->removeChild(_tree->content());
    makeTree();
    m_firstShown = false;
  }
  _currentLayer = value;
  if (value <= _maxLayer - LIIMT) {
    _auto->setVisible(!_autoState);
    _start->setVisible(false);
  } else {
    _auto->setVisible(false);
    _start->setVisible(true);
  }
  if (!m_firstShown) {
    m_firstShown = true;
    _tree->moveTo(value);
  } else if (value > 1 && value < LAST_LAYER && value % 5 == 1) {
    _tree->moveTo(value, !_autoState, true);
  } else {
    _tree->setCurrentLayer(value);
  }
  // Past the last layer there is nothing to look up, so the panel shows placeholders and returns
  // before the table is read.
  if (value > LAST_LAYER) {
    for (const char* name : {"_currentLayer", "_monsterName", "_monsterPower"})
      infoText(name)->setText(NONE);
    showAwards(0);
    return;
  }
  const auto& row = TowerType::getTowerById(value);
  infoText("_currentLayer")->setText(std::to_string(value));
  infoText("_monsterName")->setText(core::CustomObject::field(row, "monsterName"));
  infoText("_monsterPower")->setText(core::CustomObject::field(row, "monsterPower"));
  showAwards(value);
}

// Fills the award fields with the layer's items followed by its experience; 0 blanks them all. Two
// items, for example, take fields 0 and 1, the experience takes field 2 with id -1, and fields 3
// to 5 become empty with id 0. Only ids above 0 take taps. Entries beyond the six fields are not
// shown.
void TowerExt::showAwards(int layer) {
  std::vector<TowerType::FallItem> entries;
  if (layer > 0) {
    const auto& row = TowerType::getTowerById(layer);
    entries = TowerType::getTowerFallItemTipArray(core::CustomObject::field(row, "item"), layer);
    entries.push_back({-1, core::CustomObject::field(row, "exp") + battle::WarLang::EXP()});
  }
  for (std::size_t i = 0; i < m_awardFields.size(); ++i) {
    const bool shown = i < entries.size();
    m_awardFields[i]->setHtmlText(shown ? entries[i].tip : "");
    m_awardIds[i] = shown ? entries[i].id : 0;
    m_awardFields[i]->setMouseEnabled(m_awardIds[i] > 0);
  }
}

void TowerExt::onAwardTap(int field) {
  const int id = m_awardIds[static_cast<std::size_t>(field)];
  if (id <= 0 || _tip == nullptr) return;
  // Each field makes its item on the first tap and parses the new id into it on later ones;
  // clear() disposes of them.
  auto& info = m_awardInfos[static_cast<std::size_t>(field)];
  if (!info) info = std::make_unique<items::ItemInfo>();
  info->parseSee(id);
  _tip->clickToOpen(platform::DisplayObjectPtr(info->getTipsSprite1("", "")));
}

void TowerExt::setMaxLayer(int value) {
  _maxLayer = value;
  infoText("_historyLayer")->setText(std::to_string(value));
}

// Appends to the log rather than replacing it, and brings the log tab forward. The field's height
// follows the text, and the scroll bar is given its target again after the change.
void TowerExt::setReward(const std::string& html) {
  tabIndex(1);
  _reward->setHtmlText(_reward->htmlText() + html);
  _reward->setHeight(_reward->textHeight() + 4);
  m_logScroll->setTarget(m_logHolder);
}

// True empties the log and marks the tree for replacement at the next setCurrentLayer, which also
// settles the two buttons again. False only takes the mark back.
void TowerExt::setResetState(bool value) {
  _resetState = value;
  if (!value) return;
  _reward->setHtmlText("");
  _reward->setHeight(4);
  m_logScroll->setTarget(m_logHolder);
  tabIndex(0);
  _start->setVisible(false);
  _auto->setVisible(true);
}

void TowerExt::setPackLeftNum(int value) { infoText("_packLeft")->setText(std::to_string(value)); }

void TowerExt::updateTopList(const std::vector<commerce::RankInfo>& list) {
  // Walks the rows, not the list: with three entries, rows 3 to 9 are hidden and lose their ids,
  // and entries past the tenth are ignored. The rank shown is the position in the list plus one.
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    platform::Sprite& row = *m_rows[i];
    const auto text = [&row](const char* name) {
      return ui::requirePart<platform::TextField>(row, name);
    };
    if (i < list.size()) {
      const commerce::RankInfo& entry = list[i];
      text("_rank")->setText(std::to_string(i + 1));
      text("_name")->setText(entry.name);
      text("_layer")->setText(std::to_string(entry.value));
      row.setVisible(true);
      row.setButtonMode(true);
      row.setMouseEnabled(true);
      if (_tip != nullptr) _tip->addTarget(m_rows[i], TowerLang::VIEW_DETAIL());
      m_rowGuids[i] = entry.guid;
    } else {
      row.setVisible(false);
      row.setMouseEnabled(false);
      if (_tip != nullptr) _tip->removeTarget(m_rows[i]);
      m_rowGuids[i] = core::DataUtils::GUID_INVALID;
    }
  }
}

void TowerExt::tabIndex(int index) {
  m_tab = index == 0 || index == 1 ? index : 2;
  for (std::size_t i = 0; i < m_tabs.size(); ++i)
    m_tabs[i]->gotoAndStop(static_cast<int>(i) == m_tab ? 2 : 1);
  m_info->setVisible(m_tab == 0);
  m_logHolder->setVisible(m_tab == 1);
  m_logScroll->setVisible(m_tab == 1);
  m_top->setVisible(m_tab == 2);
}

void TowerExt::clear() {
  m_released = true;
  if (_tree) {
    _tree->destroy();
    m_canvas->removeChild(_tree->content());
    _tree.reset();
  }
  // Zeroes the award ids before the items are disposed of, so a late tap stops at the id test in
  // onAwardTap.
  showAwards(0);
  for (auto& info : m_awardInfos) {
    if (info) info->dispose();
    info.reset();
  }
  _autoMC->gotoAndStop(1);
}

}  // namespace challenge::tower
