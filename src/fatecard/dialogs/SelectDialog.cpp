/*
 * Keeps a short list of objects the user has picked and hands it over on OK. Rows live in two
 * lists: _itemList owns every row ever built, while _itemDataList holds the shown ones in display
 * order. A push takes a free row from the pool, and a tap or a second push of the same object
 * returns it. Each change to the list is followed by a fresh look at the empty notice, and
 * removals are reported last, once the list is settled.
 */
#include "fatecard/dialogs/SelectDialog.h"

#include <algorithm>

#include "core/utils/FontUtils.h"
#include "fatecard/dialogs/DlgItemInfo.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace fatecard {

namespace {

constexpr const char* kEmptyText = "先点击要分解的命牌，\n再点击分解按钮";
constexpr std::uint32_t kNoticeColor = 0x00FFFF;
constexpr double kNoticeSize = 20;

}  // namespace

SelectDialog::SelectDialog() { setSpriteInstance("selectDlg", ASSET); }

SelectDialog::~SelectDialog() { m_listeners.clear(); }

void SelectDialog::configBaseUI() {
  TitleWindow::configBaseUI();
  // Only the top strip, 20 units high, drags the window, which leaves the rows below free for
  // taps.
  setDragRect(platform::Rectangle{0, 0, _spriteInstance->width(), 20});
  m_listeners.listen(*ui::requirePart(*this, "_okBtn"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // The array is rebuilt at each OK in display order; the rows themselves
                       // stay listed.
                       _logicDataArray.clear();
                       for (const auto& row : _itemDataList)
                         _logicDataArray.push_back(row->logicData());
                       // A copy: the callback may close the dialog.
                       if (const auto callback = m_onOk) callback(_logicDataArray);
                     });
  m_listeners.listen(*ui::requirePart(*this, "_closeBtn"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const auto callback = m_onClose) callback();
                     });
  m_rowLayer = std::make_shared<platform::Sprite>();
  m_rowLayer->setY(HEADER);
  _spriteInstance->addChild(m_rowLayer);
  updateNotice();
}

// The title window's own closing ends in the same callback as `_closeBtn`, so the owner hears of
// both.
void SelectDialog::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = m_onClose) callback();
}

// Works as a toggle: objects are compared by pointer, not by name or count. The search comes
// before the limit check, so with eight rows listed a push of one of them still takes it out,
// while a ninth object is refused.
bool SelectDialog::pushData(const std::string& name, const std::string& num, Object data) {
  const auto listed = std::find_if(_itemDataList.begin(), _itemDataList.end(),
                                   [&data](const auto& row) { return row->logicData() == data; });
  if (listed != _itemDataList.end()) {
    removeItem(**listed);
    return false;
  }
  if (static_cast<int>(_itemDataList.size()) >= MAX_DLG_INFO_NUM) return false;
  const auto row = getFreeDlg();
  row->setData(name, num, std::move(data));
  // The row counts as free until this call; without it the next push would be given the same row
  // again.
  row->free(false);
  m_rowLayer->addChild(row->content());
  _itemDataList.push_back(row);
  layoutRows();
  updateNotice();
  return true;
}

std::shared_ptr<DlgItemInfo> SelectDialog::getFreeDlg() {
  for (const auto& row : _itemList) {
    if (row->free()) return row;
  }
  auto row = std::make_shared<DlgItemInfo>();
  // The handler is set once, when the row is built, and stays valid through reuse because it acts
  // on whichever row was tapped.
  row->onClick([this](DlgItemInfo& tapped) { removeItem(tapped); });
  _itemList.push_back(row);
  return row;
}

void SelectDialog::removeItem(DlgItemInfo& row) {
  const auto listed = std::find_if(_itemDataList.begin(), _itemDataList.end(),
                                   [&row](const auto& held) { return held.get() == &row; });
  // A row that is not listed is left alone, so the remove callback runs once for each listing.
  if (listed == _itemDataList.end()) return;
  const std::shared_ptr<DlgItemInfo> kept = *listed;
  // The object is copied first because freeing the row drops it, and the callback below still
  // needs it.
  const Object data = row.logicData();
  _itemDataList.erase(listed);
  row.free(true);
  if (row.content()->parent()) m_rowLayer->removeChild(row.content());
  layoutRows();
  updateNotice();
  // Called after the list, layout and notice are up to date, so a callback that pushes or removes
  // entries finds them consistent.
  if (const auto callback = m_onRemove) callback(data);
}

void SelectDialog::clear() {
  m_rowLayer->removeChildren();
  // The objects are gathered before the rows are freed and reported only after the list is empty;
  // the loop below runs over this local copy, whatever the callbacks do to the list.
  std::vector<Object> left;
  for (const auto& row : _itemDataList) left.push_back(row->logicData());
  _itemDataList.clear();
  for (const auto& row : _itemList) row->free(true);
  updateNotice();
  if (const auto callback = m_onRemove) {
    for (const Object& data : left) callback(data);
  }
}

void SelectDialog::layoutRows() {
  for (std::size_t k = 0; k < _itemDataList.size(); ++k) {
    const auto& row = _itemDataList[k]->content();
    row->setX(static_cast<double>(k % 4) * row->width() + ROW_X);
    row->setY(static_cast<double>(k / 4) * row->height());
  }
}

void SelectDialog::updateNotice() {
  if (!_itemDataList.empty()) {
    if (m_notice && m_notice->parent()) _spriteInstance->removeChild(m_notice);
    return;
  }
  // The notice is built on first need and then kept; later only its place on the display list
  // changes.
  if (!m_notice) {
    m_notice = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.font = core::FontUtils::GAME_FONT;
    format.size = kNoticeSize;
    format.color = kNoticeColor;
    format.bold = true;
    format.align = platform::TextFormatAlign::Center;
    m_notice->setDefaultTextFormat(format);
    m_notice->setWidth(_spriteInstance->width());
    m_notice->setWordWrap(true);
    m_notice->setMultiline(true);
    m_notice->setMouseEnabled(false);
    m_notice->setText(kEmptyText);
    m_notice->setHeight(m_notice->textHeight() + 4);
  }
  m_notice->setY(_spriteInstance->height() / 2 - m_notice->height() / 2);
  if (!m_notice->parent()) _spriteInstance->addChild(m_notice);
}

std::shared_ptr<platform::TextField> SelectDialog::notice() const {
  return m_notice && m_notice->parent() ? m_notice : nullptr;
}

}  // namespace fatecard
