/*
 * Turns the flat list of pet offers into display rows and runs the window from opening to
 * teardown. show tells the server first, then reaches build at once or after the assets load;
 * build makes the layout if there is none, hooks its callbacks and ends in update. update, which
 * the base class also runs on arriving data, pushes reputation, pet count and rows into the
 * layout. close ends in clear, which undoes build's setup.
 */
#include "crafting/PetRecruitView.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "character/PetData.h"
#include "character/PetType.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "crafting/PetRecruit.h"
#include "crafting/PetRecruitViewLang.h"
#include "crafting/PetRecuitController.h"
#include "crafting/PetsBox.h"
#include "shell/tip/TipView.h"

namespace crafting {

using character::PetData;

namespace {

// The step of a pet: the highest one its reputation reaches, else the lowest.
std::size_t stepOf(const std::vector<std::int64_t>& steps, std::int64_t fame) {
  std::optional<std::size_t> reached;
  std::size_t lowest = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] < steps[lowest]) lowest = i;
    // The steps need not be sorted, and of equal steps the first wins. With steps 0, 500 and 2000
    // a fame of 600 gives index 1.
    if (steps[i] <= fame && (!reached || steps[i] > steps[*reached])) reached = i;
  }
  return reached.value_or(lowest);
}

}  // namespace

PetRecruitView::PetRecruitView() = default;
PetRecruitView::~PetRecruitView() = default;

std::vector<PetRecruitRow> PetRecruitView::rowsOf(const std::vector<PetRecruitEntry>& list,
                                                  std::int64_t reputation) {
  std::vector<std::int64_t> steps;
  for (const auto& step : character::PetType::getPetRecruitFames()) {
    steps.push_back(std::atoll(core::CustomObject::field(step, "fame").c_str()));
  }
  std::vector<std::vector<PetRecruitEntry>> byStep(steps.size());
  for (const PetRecruitEntry& entry : list) {
    // Without steps byStep is empty and stepOf would still return 0, so the entry is dropped
    // rather than indexed out of range.
    if (!steps.empty()) byStep[stepOf(steps, entry.fame)].push_back(entry);
  }
  std::vector<PetRecruitRow> rows;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto& pets = byStep[i];
    std::size_t from = 0;
    // The body runs before the test so that a step without pets still gets its one empty row.
    // Seven pets give rows of 3, 3 and 1, all with the same fame and open state.
    do {
      PetRecruitRow row;
      row.fame = steps[i];
      row.open = reputation >= steps[i];
      const std::size_t to = std::min(pets.size(), from + PetsBox::CELLS);
      row.list.assign(pets.begin() + static_cast<std::ptrdiff_t>(from),
                      pets.begin() + static_cast<std::ptrdiff_t>(to));
      if (!row.list.empty()) {
        const auto least = std::min_element(
            row.list.begin(), row.list.end(),
            [](const auto& a, const auto& b) { return a.takeLevel < b.takeLevel; });
        row.takeLevel = std::to_string(least->takeLevel);
      }
      rows.push_back(std::move(row));
      from = to;
    } while (from < pets.size());
  }
  return rows;
}

void PetRecruitView::show() {
  enterZoo();
  if (_view->hasResource(ASSET)) {
    build();
  } else {
    loadAssets(
        ASSET, [this] { build(); }, PetRecruitViewLang::LoadAssets());
  }
}

void PetRecruitView::build() {
  // A layout that is still built is kept, so showing the window again neither hooks the callbacks
  // nor follows the data twice.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<PetRecruit>();
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnRecruit([this](const PetRecruitEntry& entry) { requestRecruit(entry); });
    follow();
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  update();
}

void PetRecruitView::update() {
  if (!m_layout) return;
  // Read once, so the reputation shown and the open state of the rows agree.
  const std::int64_t reputation = myFame();
  m_layout->upateMyFame(reputation);
  m_layout->updateMyPetNum(PetData::getPetNum(PetData::PET_VECTOR_LIST), PetData::petListSize());
  m_layout->updatePetList(rowsOf(_ctrl->petRecruit()->getPetRecruitList(), reputation));
  showDelayTip();
}

void PetRecruitView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void PetRecruitView::clear() {
  if (m_layout) m_layout->clear();
  core::Layout::getInstance().delLayoutObject<PetRecruit>();
  unfollow();
  _ui = std::monostate{};
  // Dropping the layout turns later update calls into no-ops and makes the next show build a new
  // one.
  m_layout.reset();
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::PetRecruitView> View::petRecruit() {
  return createObject<crafting::PetRecruitView>();
}

}  // namespace core
