/*
 * Connects the slot pane to the item model and the merge requests. Showing loads the movie if
 * needed, builds the pane once and hands it to the spirit-stone window; item pushes then refresh
 * its list. The merge button and the auto-merge both ask for confirmation and end in merge(),
 * which counts the stones again before it sends a request. clear() undoes the patches and lets a
 * later show() build everything anew.
 */
#include "crafting/petstone/MixView.h"

#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PetDataLang.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/Lang.h"
#include "crafting/MixViewLang.h"
#include "crafting/PetStoneController.h"
#include "crafting/petstone/Mix.h"
#include "crafting/petstone/PetStoneView.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace crafting {

namespace {

using character::Mod_Player;
using items::ItemType;

constexpr int kSetSize = static_cast<int>(Mix::MAX_NEED_ITEM_COUNT);

}  // namespace

MixView::MixView() = default;
MixView::~MixView() = default;

void MixView::show() {
  if (_view->hasResource(ASSET)) {
    render();
  } else {
    loadAssets(
        ASSET, [this] { render(); }, MixViewLang::Loading());
  }
}

void MixView::render() {
  _view->hideLoading();
  // Entered on the first show and again after clear(). Patching in here rather than below keeps a
  // repeated show() from registering the listeners twice.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Mix>();
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->setOnMix([this](int tableId, int resultId) { onMix(tableId, resultId); });
    m_layout->setOnAutoMix([this] { onAutoMix(); });
    m_layout->setOnBuy([] {});
    m_onItems = core::DataListener(platform::whileAlive(this, [](MixView& self) { self.update(); }));
    _data->patch(Mod_Player::UseItem, m_onItems);
    _data->patch(Mod_Player::NewItem, m_onItems);
    m_events.listen(character::PetData::eventDispatcher(),
                    core::GameEvent::EM_SPIRITSTONE_SYNTHETIZE_SUCCESS, [this](platform::Event&) {
                      // clear() drops the pane before it drops this listener, hence the test.
                      if (m_layout) m_layout->resetMixListItem();
                    });
  }
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  _view->petStone()->setContent(m_layout->content());
  update();
  // Each show starts with empty slots, even when the pane is reused with stones left in it.
  m_layout->resetMixListItem();
}

bool MixView::inStage() const { return m_layout && m_layout->content()->parent() != nullptr; }

void MixView::update() {
  if (m_layout) m_layout->updateItemList(_ctrl->petStoneCtrl()->getLingShiList(true));
}

void MixView::onMix(int tableId, int resultId) {
  const auto& stone = ItemType::getItemInfoById(tableId);
  const auto& result = ItemType::getItemInfoById(resultId);
  const std::string text = core::Lang::sprintf(
      MixViewLang::MixConfit(), ItemType::field(stone, "color"), ItemType::field(stone, "name"),
      ItemType::field(result, "color"), ItemType::field(result, "name"));
  // resultId serves the question only; the request names just the stone to be spent.
  _view->alert()->confirmYesOrNo(text, "", "", [this, tableId](int button) {
    if (button == shell::AlertButtonType::Yes) merge(tableId);
  });
}

void MixView::onAutoMix() {
  const auto list = _ctrl->petStoneCtrl()->getLingShiList(true);
  const bool any = std::any_of(list.begin(), list.end(),
                               [](const StoneEntry& entry) { return entry.num >= kSetSize; });
  if (!any) {
    _view->showTip(MixViewLang::NoFourLingShi(), MixViewLang::AutoBack());
    return;
  }
  // The list is copied into the answer's callback, so the sets are counted from what was held when
  // the question was asked; merge() checks the current count for each.
  _view->alert()->confirmYesOrNo(MixViewLang::AutoMixConfit(), "", "", [this, list](int button) {
    if (button != shell::AlertButtonType::Yes) return;
    for (const StoneEntry& entry : list) {
      // Integer division leaves the remainder alone: 11 of a kind make 2 requests and 3 stones
      // stay, while 3 of a kind make none.
      for (int set = 0; set < entry.num / kSetSize; ++set) merge(entry.tableId);
    }
  });
}

void MixView::merge(int tableId) {
  // Bag and storage count together, so 3 in one and 1 in the other are enough.
  const int held =
      items::ItemData::GetItemNumByTableID(items::ItemData::EM_ITEM_CONTAINER_BAG, tableId) +
      items::ItemData::GetItemNumByTableID(items::ItemData::EM_ITEM_CONTAINER_STORAGE, tableId);
  if (held < kSetSize) {
    _view->showTip(character::PetDataLang::SPIRITSTONE_NOTENOUGH());
    return;
  }
  _data->call(Mod_Player::MergeLingshi, {},
              {MERGE_FOUR, core::DataUtils::GUID_INVALID, -1, tableId}, false);
}

void MixView::clear() {
  core::Layout::getInstance().delLayoutObject<Mix>();
  _ui = std::monostate{};
  if (m_layout) {
    m_layout->clear();
    m_layout.reset();
  }
  if (m_onItems) {
    // cancelPatch() needs the same listener that render() patched in, so the member is emptied
    // only afterwards.
    _data->cancelPatch(Mod_Player::UseItem, m_onItems);
    _data->cancelPatch(Mod_Player::NewItem, m_onItems);
    m_onItems = {};
  }
  m_events.clear();
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::MixView> View::mix() { return createObject<crafting::MixView>(); }

}  // namespace core
