/*
 * Lays out the exchange rows in a scrolled container and matches their buttons to the chips held.
 * Rows live in a pool that only grows, and setData refills them by position. A click travels from
 * the row through Exchange to the callback with the row's id and price. updateStatus compares
 * against the prices stored by setData, so it has to run after it.
 */
#include "fatecard/room/MingPaiDuiHuan.h"

#include "fatecard/room/MingHunExchangeInfo.h"
#include "launcher/Config.h"
#include "platform/text/TextField.h"
#include "ui/ScrollBar.h"

namespace fatecard {

namespace {

// The scrolled area of the rows.
constexpr double kShowWidth = 310;
constexpr double kShowHeight = 287;

}  // namespace

MingPaiDuiHuan::MingPaiDuiHuan() { setSpriteInstance("MingPaiDuiHuan", ASSET); }

MingPaiDuiHuan::~MingPaiDuiHuan() {
  // The scroll bar lets go of the row container before the window's members are destroyed.
  if (m_scroll) m_scroll->setTarget(nullptr);
}

void MingPaiDuiHuan::configBaseUI() {
  TitleWindow::configBaseUI();
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  setDragRect(platform::Rectangle{0, 0, _spriteInstance->width(), 20});
  m_rows = std::make_shared<platform::Sprite>();
  m_rows->setX(_spriteInstance->x() + SPACE);
  // The rows start 40 below the top of the chip label.
  if (const auto chips = getChild("_chipInfoTxt")) m_rows->setY(chips->y() + 40);
  _spriteInstance->addChild(m_rows);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(kShowWidth);
  m_scroll->setShowHeight(kShowHeight);
}

// Callers get the wrapper, not the symbol, so that its fixed height is what the pop-up layer
// measures.
platform::DisplayObjectContainerPtr MingPaiDuiHuan::content() {
  if (!m_wrapper) {
    m_wrapper = std::make_shared<MingPaiDuiHuanWrapper>();
    m_wrapper->addChild(_spriteInstance);
  }
  return m_wrapper;
}

// Fills the pool up to the index asked for: with an empty pool, index 2 makes three rows. The
// reference stays valid as the pool grows, because the vector holds shared pointers.
MingHunExchangeInfo& MingPaiDuiHuan::getInfoByIndex(std::size_t i) {
  while (_exchangeList.size() <= i) {
    auto row = std::make_shared<MingHunExchangeInfo>();
    row->onClick([this](MingHunExchangeInfo& clicked) { Exchange(clicked); });
    row->tip(m_tip);
    _exchangeList.push_back(std::move(row));
  }
  return *_exchangeList[i];
}

void MingPaiDuiHuan::Exchange(const MingHunExchangeInfo& row) {
  if (m_onExChange) m_onExChange(row.id(), row.num());
}

void MingPaiDuiHuan::setData(const std::vector<Entry>& list) {
  // Every pooled row drops its tip target, including those the new list will not use. Going from
  // five entries to three leaves rows 3 and 4 pooled but off the container.
  for (const auto& row : _exchangeList) row->onRemove();
  m_rows->removeChildren();
  double y = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    MingHunExchangeInfo& row = getInfoByIndex(i);
    const Entry& entry = list[i];
    row.setData(entry.name, entry.color, entry.caption, entry.exchangechip, entry.index,
                static_cast<int>(i));
    row.content()->setX(0);
    row.content()->setY(y);
    m_rows->addChild(row.content());
    // Rows are stacked by their measured height, so each must be filled before the next is placed.
    y += row.content()->height() + SPACE;
  }
  // The target is set last, when the container already holds all its rows.
  m_scroll->setTarget(m_rows);
}

void MingPaiDuiHuan::updateStatus(std::int64_t chips) {
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild("_chipInfoTxt"))) {
    field->setText("命魂碎片:" + std::to_string(chips));
  }
  // Reaching the price exactly is enough: 50 chips leave a row priced 50 normal and grey one
  // priced 51.
  for (const auto& row : _exchangeList) row->updateStatus(chips >= row->num());
}

// Rows already pooled get the service here and later ones in getInfoByIndex; buttons register with
// it at the next setData.
void MingPaiDuiHuan::tip(shell::ITip* service) {
  m_tip = service;
  for (const auto& row : _exchangeList) row->tip(service);
}

void MingPaiDuiHuan::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = m_onClose) callback();
}

}  // namespace fatecard
