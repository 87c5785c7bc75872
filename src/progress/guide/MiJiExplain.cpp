/*
 * Shows a category's entries as paged icons with the text and go button of the selected one.
 * setList rebuilds the icons and selects the first; a click on an icon, or a call from the window,
 * goes through select, which sets m_selected, the text and the button. The stepper turns pages
 * through its change event, and the go button reports whatever m_selected holds.
 */
#include "progress/guide/MiJiExplain.h"

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "progress/guide/MiJiExplainBox.h"
#include "progress/guide/MiJiInfo.h"
#include "shell/paging/PageContainer.h"
#include "shell/stepper/NumStepper.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace progress {

MiJiExplain::MiJiExplain() { setSpriteInstance("Explain", "MiJi"); }

// The icons stop hearing in their own destructors; the page container is not rendered again.
MiJiExplain::~MiJiExplain() { m_listeners.clear(); }

void MiJiExplain::configBaseUI() {
  m_pages = shell::PageContainer::create(1, PER_PAGE, GAP_X, 0);
  m_pages->setVisiblePageBtn(false);
  m_pages->setBUseMouseDragChangePage(true);
  m_pages->setX(PAGE_X);
  m_pages->setY(PAGE_Y);
  _spriteInstance->addChild(m_pages);
  m_stepper = std::make_shared<shell::NumStepper>("MiJi");
  m_stepper->showBtnMinMax(false);
  m_stepper->setMinnum(0);
  m_stepper->setMaxnum(0);
  ui::placeInstead(*this, "_NumStepper", m_stepper->content());
  m_go = ui::requirePart<ui::Button>(*this, "_BtnGo");
  m_txtClip = ui::requirePart<platform::DisplayObjectContainer>(*this, "_McTxt");
  // The authored position is kept because setDesc puts the clip back here for each new text.
  m_clipX = m_txtClip->x();
  m_clipY = m_txtClip->y();
  m_scroll = ui::ScrollBar::create();
  // The view takes the clip's size as authored, before a description can make it taller.
  m_scroll->setShowWidth(m_txtClip->width());
  m_scroll->setShowHeight(m_txtClip->height());
  m_scroll->setVisibleScrollbar(false);
  m_txt = ui::requirePart<platform::TextField>(*m_txtClip, "_Txt");
  m_txt->setMouseEnabled(false);
  m_txt->setMultiline(true);
  m_txt->setWordWrap(true);
  // With word wrap the width stays fixed and the field grows downward with its text, which gives
  // the scroll bar something to scroll.
  m_txt->setAutoSize(platform::TextFieldAutoSize::Left);

  m_listeners.listen(*m_stepper->content(), platform::Event::CHANGE, [this](platform::Event&) {
    m_pages->setPageIndex(m_stepper->value());
  });
  m_listeners.listen(*m_go, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The callback is copied before the call, so a handler may replace or clear m_onGoTo while it
    // runs.
    if (const auto callback = m_onGoTo; callback && m_selected != nullptr) callback(*m_selected);
  });
}

void MiJiExplain::clearIcons() {
  for (const auto& icon : m_icons) {
    // clear() may come before configBaseUI has made the container, hence the test.
    if (m_pages) m_pages->removeChild(icon->Instance());
    icon->clear();
  }
  m_icons.clear();
}

void MiJiExplain::setList(const std::vector<MiJiInfo*>& list) {
  clearIcons();
  // Dropped with the old icons, so after an empty list the go button has nothing to report.
  m_selected = nullptr;
  for (MiJiInfo* entry : list) {
    auto icon = std::make_shared<MiJiExplainBox>(*entry);
    icon->setOnClick([this](MiJiInfo& chosen) { select(chosen); });
    m_pages->addChild(icon->Instance());
    m_icons.push_back(std::move(icon));
  }
  m_pages->setPageIndex(0);
  if (!list.empty()) select(*list.front());
  m_stepper->setMinnum(0);
  // Page indexes start at 0: three pages give a maximum of 2. The lower bound keeps an empty list
  // at 0 instead of -1.
  m_stepper->setMaxnum(std::max(0, m_pages->pageCount() - 1));
  m_stepper->setValue(0);
}

void MiJiExplain::select(MiJiInfo& entry) {
  for (const auto& icon : m_icons) icon->setSelected(false);
  // Entries are matched by address, not by id, so the caller must pass the model's own object and
  // not a copy.
  const auto found = std::find_if(m_icons.begin(), m_icons.end(),
                                  [&entry](const auto& icon) { return &icon->data() == &entry; });
  // An entry outside the current list leaves m_selected, the text and the button as they were.
  if (found == m_icons.end()) return;
  m_selected = &entry;
  (*found)->setSelected(true);
  setDesc(entry.desc);
  m_go->setText(entry.btnLabel);
  const bool open = entry.isOpen();
  ui::setGreyed(*m_go, !open);
  // Greying only changes the look; this is what keeps a closed entry's button from being clicked.
  m_go->setMouseEnabled(open);
}

void MiJiExplain::setDesc(const std::string& html) {
  // The bar lets go of the clip while it returns to its authored place and the text changes, and
  // takes it again below with the new content.
  m_scroll->setTarget(nullptr);
  m_txtClip->setX(m_clipX);
  m_txtClip->setY(m_clipY);
  m_txt->setHtmlText(html);
  m_scroll->setTarget(m_txtClip);
}

void MiJiExplain::clear() {
  m_listeners.clear();
  clearIcons();
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_scroll.reset();
  if (m_pages) m_pages->clear();
  if (m_stepper) m_stepper->clear();
  m_onGoTo = nullptr;
  m_selected = nullptr;
  baseClear();
}

}  // namespace progress
