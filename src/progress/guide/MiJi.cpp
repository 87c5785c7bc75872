/*
 * Builds the guide window and turns its clicks into callbacks. A click on a category or a tab
 * stores the choice in m_chosen or m_mode and then reports it; the pages themselves change when
 * showMain, showExplain, selectDefault or explainSelectInfo is called from outside. Those methods
 * and the two entry callback setters use m_main and m_explain, which configBaseUI creates, so it
 * has to run first.
 */
#include "progress/guide/MiJi.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "progress/MiJiType.h"
#include "progress/guide/MiJiExplain.h"
#include "progress/guide/MiJiMain.h"
#include "progress/guide/MiJiTypeBox.h"
#include "ui/SymbolParts.h"

namespace progress {

namespace {

constexpr int kNormal = 1;
constexpr int kChosen = 2;

}  // namespace

MiJi::MiJi() { setSpriteInstance("Win", ASSET); }

MiJi::~MiJi() { m_listeners.clear(); }

void MiJi::configBaseUI() {
  TitleWindow::configBaseUI();
  const auto place = ui::requirePart(*this, "_McMiJiType");
  double y = place->y();
  // Each box starts where the one above ends: with the placeholder at y 10 and boxes 30 high, they
  // stand at 10, 40 and 70.
  for (const core::CustomObject::Record* row : MiJiType::getAllMiJiType()) {
    auto box = std::make_shared<MiJiTypeBox>(*row);
    box->Instance()->setX(place->x());
    box->Instance()->setY(y);
    y += box->Instance()->height();
    box->setOnClick([this](MiJiTypeBox& chosen) { onType(chosen); });
    _spriteInstance->addChild(box->Instance());
    m_types.push_back(std::move(box));
  }
  // The placeholder goes only now, since the loop above reads its x for each box.
  _spriteInstance->removeChild(place);
  m_main = std::make_shared<MiJiMain>();
  ui::placeInstead(*this, "_McMain", m_main->Instance());
  m_explain = std::make_shared<MiJiExplain>();
  ui::placeInstead(*this, "_McExplain", m_explain->Instance());
  m_explain->setVisible(false);
  m_tabExplain = ui::requirePart<platform::MovieClip>(*this, "_BtnExplain");
  m_tabMain = ui::requirePart<platform::MovieClip>(*this, "_btnMain");
  m_tabExplain->gotoAndStop(kChosen);
  m_tabMain->gotoAndStop(kNormal);
  // The clip named for the explanation shows the overview, and the other the explanation.
  m_listeners.listen(*m_tabExplain, platform::MouseEvent::CLICK, [this](platform::Event&) {
    m_tabExplain->gotoAndStop(kChosen);
    m_tabMain->gotoAndStop(kNormal);
    onTab(MODE_MAIN);
  });
  m_listeners.listen(*m_tabMain, platform::MouseEvent::CLICK, [this](platform::Event&) {
    m_tabMain->gotoAndStop(kChosen);
    m_tabExplain->gotoAndStop(kNormal);
    onTab(MODE_EXPLAIN);
  });
}

platform::DisplayObjectContainerPtr MiJi::content() const {
  // The wrapper is made at the first ask and kept, so repeated calls return the same container.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void MiJi::setOnGoTo(EntryCallback callback) {
  // The main page gets a copy first; moving first would leave it an empty callback.
  m_main->setOnGoTo(callback);
  m_explain->setOnGoTo(std::move(callback));
}

void MiJi::setOnGoToExplain(EntryCallback callback) { m_main->setOnExplain(std::move(callback)); }

const core::CustomObject::Record* MiJi::selectType() const {
  return m_chosen != nullptr ? &m_chosen->row() : nullptr;
}

void MiJi::onType(MiJiTypeBox& box) {
  // Stored before the callback runs, so a handler that asks selectType() gets the new row. The
  // pointer is borrowed from m_types.
  m_chosen = &box;
  if (const auto callback = m_onSelectType) callback(box.row());
}

void MiJi::onTab(int mode) {
  m_mode = mode;
  if (const auto callback = m_onSetMode) callback();
}

void MiJi::showMain(const std::vector<MiJiInfo*>& list) {
  m_explain->setVisible(false);
  m_main->setVisible(true);
  m_main->setList(list);
}

void MiJi::showExplain(const std::vector<MiJiInfo*>& list) {
  m_main->setVisible(false);
  m_explain->setVisible(true);
  m_explain->setList(list);
}

// m_chosen is the category last clicked, m_lit the one drawn as selected. With A lit and B
// clicked, this unlights A, lights B and shows B's description. With no click so far the first
// category is taken; with no categories at all it returns before the description is touched.
void MiJi::selectDefault() {
  if (m_chosen == nullptr && !m_types.empty()) m_chosen = m_types.front().get();
  if (m_lit != nullptr) m_lit->setSelected(false);
  m_lit = m_chosen;
  if (m_chosen == nullptr) return;
  m_chosen->setSelected(true);
  m_main->setDesc(core::CustomObject::field(m_chosen->row(), "desc"));
}

void MiJi::explainSelectInfo(MiJiInfo& entry) {
  // The page ignores an entry it has no icon for, so showExplain with a list holding the entry
  // comes first. The mode is set directly, without calling m_onSetMode.
  m_explain->select(entry);
  m_mode = MODE_EXPLAIN;
}

void MiJi::onCloseHandler(platform::Event& event) {
  // The base handler runs first, because no member may be touched once the callback has released
  // this object.
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto callback = m_onClose) callback();
}

void MiJi::clear() {
  m_listeners.clear();
  for (const auto& box : m_types) box->clear();
  m_types.clear();
  // Both pointed into the boxes just released with m_types.
  m_chosen = nullptr;
  m_lit = nullptr;
  // The pages exist only once configBaseUI has run, hence the tests.
  if (m_main) m_main->clear();
  if (m_explain) m_explain->clear();
  m_onSelectType = nullptr;
  m_onSetMode = nullptr;
  m_onClose = nullptr;
  baseClear();
}

}  // namespace progress
