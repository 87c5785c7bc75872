/*
 * Builds the activity rows in the order of ActivityType::factionWindowList() and passes later row
 * data to the display with the same sign. Rows that arrive before defaultFction() are kept by sign
 * and used in place of the defaults when the displays are made. The picture folder must be set
 * before that call, since each display takes it on construction.
 */
#include "familywar/FamilyFuncList.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "familywar/ActivityType.h"
#include "familywar/FamilyFuncListBox.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageContainer.h"

namespace familywar {

namespace {

// Pages of three rows in one column, 10 pixels apart.
constexpr int kRows = 3;
constexpr int kColumns = 1;
constexpr int kGapX = 0;
constexpr int kGapY = 10;

}  // namespace

FamilyFuncList::FamilyFuncList() { setSpriteInstance("Win", ASSET); }

FamilyFuncList::~FamilyFuncList() = default;

void FamilyFuncList::configBaseUI() {
  m_pages = shell::PageContainer::create(kRows, kColumns, kGapX, kGapY);
  _spriteInstance->addChild(m_pages);
  m_wrapper = core::DisplayObjectWrapper::create(_spriteInstance);
}

platform::DisplayObjectContainerPtr FamilyFuncList::content() const { return m_wrapper; }

void FamilyFuncList::setActivityList(const std::vector<ActivityRow>& rows) {
  for (const ActivityRow& row : rows) {
    if (!m_built) {
      m_kept[row.sign] = row;
      continue;
    }
    // A sign without a display is skipped; no display is added after the build.
    if (const auto box = this->row(row.sign)) box->setActivityData(row);
  }
}

void FamilyFuncList::defaultFction() {
  if (m_built) return;
  m_built = true;
  for (const ActivityEntry& entry : ActivityType::factionWindowList()) {
    ActivityRow row;
    if (const auto kept = m_kept.find(entry.sign); kept != m_kept.end()) {
      row = kept->second;
    } else {
      row.sign = entry.sign;
      row.openLevel = entry.openLevel;
      row.isOpen = entry.openLevel <= ActivityType::FactionLevel();
      // Title and info stay unset here, so the display takes them from ActivityType by sign.
      row.isStart = ActivityRow::START_DEFAULT;
      row.explain = entry.explain();
    }
    auto box = std::make_shared<FamilyFuncListBox>(m_activityUrl);
    box->setOnStartActivity([this](const std::string& sign, const ActivityRow& clicked) {
      // The handler is looked up at the click, so it may be set after the rows are built. It is
      // copied because the call may lead to clear(), which empties `m_onStart`.
      if (const auto handler = m_onStart) handler(sign, clicked);
    });
    box->setActivityData(row);
    m_boxes.push_back(box);
    m_pages->addChild(box->content());
  }
  m_kept.clear();
}

std::shared_ptr<FamilyFuncListBox> FamilyFuncList::row(const std::string& sign) const {
  for (const auto& box : m_boxes) {
    if (box->ActivitySign() == sign) return box;
  }
  return nullptr;
}

void FamilyFuncList::clear() {
  for (const auto& box : m_boxes) {
    box->clear();
    m_pages->removeChild(box->content());
  }
  m_boxes.clear();
  // Lets defaultFction() build again. The start handler is dropped too and must be set anew, while
  // the picture folder stays.
  m_built = false;
  m_kept.clear();
  m_onStart = nullptr;
}

}  // namespace familywar
