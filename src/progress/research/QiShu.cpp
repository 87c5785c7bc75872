/*
 * Lays out the research window and passes its clicks on to the callbacks its view has set.
 * configBaseUI() prepares the parts and the paged grid, whose factory creates the cells and
 * records them in m_boxes. update() hands entries to the grid, while the button methods go through
 * m_boxes directly. clear() releases the cells, the grid and the callbacks.
 */
#include "progress/research/QiShu.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/HtmlText.h"
#include "core/utils/TimeFormat.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "progress/research/QiShuBox.h"
#include "progress/research/QiShuViewLang.h"
#include "shell/paging/PageGrid.h"
#include "ui/SymbolParts.h"

namespace progress {

namespace {

constexpr const char* kCloseButton = "TitleWindowClose";

}  // namespace

QiShu::QiShu() { setSpriteInstance("Win", ASSET); }

QiShu::~QiShu() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr QiShu::content() const {
  // The wrapper is created on first use and then reused, so repeated calls return the same object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void QiShu::configBaseUI() {
  TitleWindow::configBaseUI();
  const auto nothing = ui::requirePart<platform::TextField>(*this, "_TxtNothing");
  nothing->setVisible(false);
  nothing->setMouseEnabled(false);
  ui::requirePart(*this, "_mcCoolTime")->setVisible(false);
  // The frame's close button stands above the cells and texts.
  const auto frame = ui::requirePart<platform::DisplayObjectContainer>(*this, "_Win");
  if (const auto close = frame->getChildByName(kCloseButton)) {
    // Moving the button from the frame to the window changes its parent, so the frame's offset is
    // added to keep it in place: in a frame at (10, 5), a button at (200, 8) goes to (210, 13).
    close->setX(close->x() + frame->x());
    close->setY(close->y() + frame->y());
    _spriteInstance->addChild(close);
  }
  m_listeners.listen(*ui::requirePart(*this, "_BtnGoto"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const Callback call = m_onGoto) call();
                     });
  m_grid = shell::PageGrid::create(ROWS, COLUMNS, GAP_X, GAP_Y);
  m_grid->setX(GRID_X);
  m_grid->setY(GRID_Y);
  m_grid->setShowPageBtnLayer(true);
  m_grid->setNewItemFunction([this] {
    auto box = std::make_shared<QiShuBox>();
    // The name uses the number of cells recorded so far, so it must be set before the push below.
    box->Instance()->setName("item" + std::to_string(m_boxes.size()));
    box->setTip(m_tip);
    box->setOnClick([this](const QiShuController::Entry& entry) {
      if (const EntryCallback call = m_onItemClick) call(entry);
    });
    m_boxes.push_back(box);
    return box;
  });
  _spriteInstance->addChild(m_grid);
}

void QiShu::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The copy keeps the function alive if the handler calls clear(), which empties m_onClose.
  if (const Callback call = m_onClose) call();
}

void QiShu::update(const QiShuController::Entries& entries) {
  std::vector<shell::IPageGridItem::Datum> data;
  data.reserve(entries.size());
  for (const auto& entry : entries) {
    // Each cell's datum is a shared copy of its entry, so the cells do not depend on the caller's
    // list staying alive.
    data.push_back(std::make_shared<const QiShuController::Entry>(entry));
  }
  // Cells take the tip when they are created, and setTip() may have changed it since. It is
  // renewed before the data goes in because setData() registers the tip targets.
  for (const auto& box : m_boxes) box->setTip(m_tip);
  m_grid->setDataProvide(std::move(data));
  ui::requirePart(*this, "_TxtNothing")->setVisible(entries.empty());
}

void QiShu::showAllItemBtn() {
  for (const auto& box : m_boxes) box->showBtn();
}

void QiShu::enabledOneBtn(const QiShuController::Entry& entry, bool on) {
  for (const auto& box : m_boxes) {
    const QiShuController::Entry* shown = box->entry();
    // Both the id and the type must match. Cells without an entry are passed over, and an entry
    // not on display changes nothing.
    if (shown && shown->id == entry.id && shown->typeId == entry.typeId) box->visiableBtn(on);
  }
}

void QiShu::updateTLZ(std::int64_t count) {
  ui::requirePart<platform::TextField>(*this, "_TxtTLZ")
      ->setHtmlText(QiShuViewLang::TuLingZhu() +
                    "<font color='" + core::HtmlText::hexColor(core::HtmlText::Green2) + "'>" +
                    std::to_string(count) + "</font>");
}

void QiShu::updateCoolTime(int seconds) {
  const auto clip = ui::requirePart<platform::MovieClip>(*this, "_mcCoolTime");
  clip->setVisible(seconds > 0);
  // At 0 or less the clip is hidden and its old text left alone.
  if (seconds <= 0) return;
  // Exactly 1200 seconds is still white; 1201 is red.
  const char* color = seconds > COOL_RED_ABOVE ? "#ff0000" : "#ffffff";
  ui::requirePart<platform::TextField>(*clip, "_txt")
      ->setHtmlText("<font color='" + std::string(color) + "'>" +
                    core::TimeFormat::timeFormat1(static_cast<std::uint32_t>(seconds)) + "</font>");
}

void QiShu::clear() {
  m_listeners.clear();
  // Cells are cleared while the grid still exists, each taking its targets off the tip.
  for (const auto& box : m_boxes) box->clear();
  m_boxes.clear();
  // The grid is null before the layout is configured and after an earlier clear().
  if (m_grid) {
    m_grid->clear();
    if (m_grid->parent()) m_grid->parent()->removeChild(m_grid);
    m_grid.reset();
  }
  m_onClose = nullptr;
  m_onGoto = nullptr;
  m_onItemClick = nullptr;
  baseClear();
}

}  // namespace progress
