/*
 * Shows the overview list: a description above a scrolled column of entry rows. setList throws the
 * old rows away and builds new ones, and clicks in a row pass through this page to the callbacks
 * set on it.
 */
#include "progress/guide/MiJiMain.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "progress/guide/MiJiInfo.h"
#include "progress/guide/MiJiMainBox.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace progress {

MiJiMain::MiJiMain() { setSpriteInstance("MainMc", "MiJi"); }

MiJiMain::~MiJiMain() { clearRows(); }

void MiJiMain::configBaseUI() {
  m_desc = ui::requirePart<platform::TextField>(*this, "_Txt");
  m_desc->setMouseEnabled(false);
  m_rowLayer = std::make_shared<platform::Sprite>();
  ui::placeInstead(*this, "_McItem", m_rowLayer);
  // Read after the swap, when the layer has taken the placeholder's position.
  m_listTop = m_rowLayer->y();
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(SHOW_WIDTH);
  m_scroll->setShowHeight(SHOW_HEIGHT);
  m_scroll->setVisibleScrollbar(false);
}

void MiJiMain::setDesc(const std::string& html) { m_desc->setHtmlText(html); }

void MiJiMain::clearRows() {
  for (const auto& row : m_rows) row->clear();
  m_rows.clear();
  // The row sprites are still children of the layer, so they are removed here too; the layer is
  // null until configBaseUI has run.
  if (m_rowLayer) {
    while (m_rowLayer->numChildren() > 0) m_rowLayer->removeChildAt(0);
  }
}

void MiJiMain::setList(const std::vector<MiJiInfo*>& list) {
  clearRows();
  double y = 0;
  for (MiJiInfo* entry : list) {
    auto row = std::make_shared<MiJiMainBox>();
    row->setData(*entry);
    // The row's handler looks up m_onGoTo at the click, so a callback set after setList still
    // reaches the rows already built.
    row->setOnGoTo([this](MiJiInfo& chosen) {
      if (const auto callback = m_onGoTo) callback(chosen);
    });
    row->setOnExplain([this](MiJiInfo& chosen) {
      if (const auto callback = m_onExplain) callback(chosen);
    });
    row->Instance()->setY(y);
    // Rows 30 high stand at 0, 32 and 64.
    y += row->Instance()->height() + ROW_GAP;
    m_rowLayer->addChild(row->Instance());
    m_rows.push_back(std::move(row));
  }
  // A scrolled list returns to its top, and the bar gets its target only after the rows are in,
  // when the layer has its full height.
  m_rowLayer->setY(m_listTop);
  m_scroll->setTarget(m_rowLayer);
}

void MiJiMain::clear() {
  clearRows();
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_scroll.reset();
  m_onGoTo = nullptr;
  m_onExplain = nullptr;
  baseClear();
}

}  // namespace progress
